#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
"""Pages of the phone keypad in headless Chromium, driven a line at a time.

Reads commands on stdin and answers each with one line on stdout, "ok ..."
or "fail ...":

  open NAME URL          a browser of its own at a phone's size, at URL
  room NAME URL          a browser of its own at a television's size, at the
                         room's URL, once it shows a state
  roomsend NAME          from the room page's origin, with its token: a
                         hello, then a dart, an Undo and a PIN; answers
                         what came back
  tap NAME ID            clicks the element with that id
  pin NAME DIGITS        types the PIN and pairs
  wait NAME JSON         until the page shows that state (as JSON)
  status NAME TEXT       until the page's status line holds TEXT
  shown NAME             what the page shows: names, scores, turn, hint
  cricket NAME           what its marks table shows: names, each row's
                         marks as drawn and whether it is greyed, points
  markup NAME            how many elements the players' list holds besides
                         its own, and whether an alert is open
  raw NAME N             from the page's origin, with its own token, in one
                         go: a hello, bad JSON, an unknown field, a frame
                         over 4 KB, sixteen hellos more, then N darts;
                         answers what came back
  quit
"""
import json
import os
import shutil
import sys
import tempfile

from selenium import webdriver
from selenium.common.exceptions import NoAlertPresentException, TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

WAIT = 20
browsers = {}
folders = []


def start(size="390,844"):
    options = webdriver.ChromeOptions()
    folder = tempfile.mkdtemp(prefix="tolvar-chromium-")
    folders.append(folder)
    for flag in ("--headless", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--user-data-dir=" + folder,
                 # A phone held upright, unless asked otherwise.
                 "--window-size=" + size):
        options.add_argument(flag)
    if os.geteuid() == 0:
        # Chromium's sandbox will not start as root.
        options.add_argument("--no-sandbox")
    options.binary_location = "/usr/bin/chromium"
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def state_of(driver):
    text = driver.execute_script("return document.body.dataset.state || ''")
    return json.loads(text) if text else None


def shown(driver):
    return driver.execute_script("""
        const players = [...document.querySelectorAll('#players li')].map(li => ({
            name: li.querySelector('.name').firstChild ?
                  li.querySelector('.name').firstChild.textContent : '',
            score: li.querySelector('.score').textContent,
            throwing: li.classList.contains('throwing')}));
        return {players: players,
                turn: document.getElementById('turnDarts').textContent,
                total: document.getElementById('turnTotal').textContent,
                hint: document.getElementById('hint').textContent,
                keys: !!document.getElementById('keys') &&
                      !document.getElementById('keys').hidden,
                pinForm: !!document.getElementById('pinForm') &&
                         !document.getElementById('pinForm').hidden,
                status: document.getElementById('status').textContent};""")


def cricket(driver):
    return driver.execute_script("""
        const table = document.getElementById('cricket');
        const cells = (tr) => [...tr.querySelectorAll('td')].map(td => td.textContent);
        const dead = getComputedStyle(document.body).color;
        return {shown: !table.hidden && table.offsetHeight > 0,
                playersShown: !document.getElementById('players').hidden,
                names: [...document.querySelectorAll('#cricketNames th.name')].map(th =>
                        th.firstChild ? th.firstChild.textContent : ''),
                throwing: [...document.querySelectorAll('#cricketNames th.name')].map(th =>
                           th.classList.contains('throwing')),
                rows: [...document.querySelectorAll('#cricketRows tr')].map(tr => ({
                    target: tr.querySelector('th').textContent,
                    marks: cells(tr),
                    labels: [...tr.querySelectorAll('td')].map(td =>
                             td.getAttribute('aria-label')),
                    greyed: getComputedStyle(tr).color !== dead})),
                points: [...document.querySelectorAll('#cricketFoot tr.points td')].map(td =>
                         td.textContent),
                extra: document.querySelectorAll('#cricketNames th *:not(span)').length,
                turn: document.getElementById('turnDarts').textContent,
                total: document.getElementById('turnTotal').textContent,
                hint: document.getElementById('hint').textContent};""")


ROOMSEND = """
const done = arguments[arguments.length - 1];
const token = /t=([A-Za-z0-9_-]+)/.exec(location.hash)[1];
const socket = new WebSocket('ws://' + location.host + '/ws');
const answers = [];
socket.onmessage = (e) => {
    const m = JSON.parse(e.data);
    if (m.type === 'state') return;
    answers.push(m);
    if (answers.length === 4) { socket.close(); done(answers); }
};
socket.onopen = () => {
    socket.send(JSON.stringify({type: 'hello', n: 1, token: token}));
    socket.send(JSON.stringify({type: 'dart', n: 2, code: 'T20'}));
    socket.send(JSON.stringify({type: 'undo', n: 3}));
    socket.send(JSON.stringify({type: 'pin', n: 4, pin: '0000'}));
};
"""


RAW = """
const [count, done] = [arguments[0], arguments[arguments.length - 1]];
const token = sessionStorage.getItem('tolvarKeypadToken');
const socket = new WebSocket('ws://' + location.host + '/ws');
const answers = [];
// A hello and three bad frames, then sixteen more hellos: twenty in all,
// as many as a second takes, before the darts.
const expected = 20 + count;
socket.onmessage = (e) => {
    const m = JSON.parse(e.data);
    if (m.type === 'state') return;
    answers.push(m);
    if (answers.length === expected) { socket.close(); done(answers); }
};
socket.onopen = () => {
    let n = 900000;
    const hello = () => socket.send(JSON.stringify({type: 'hello', n: ++n, token: token}));
    hello();
    socket.send('{"type":"dart","n":' + (++n) + ',"code":"T20"');
    socket.send(JSON.stringify({type: 'dart', n: ++n, code: 'T20', from: 'x'}));
    socket.send(JSON.stringify({type: 'dart', n: ++n, code: 'T20', pad: 'x'.repeat(5000)}));
    for (let i = 0; i < 16; ++i)
        hello();
    for (let i = 0; i < count; ++i)
        socket.send(JSON.stringify({type: 'dart', n: ++n, code: 'T20'}));
};
"""


def run(words):
    command, name = words[0], words[1] if len(words) > 1 else ""
    if command == "open":
        driver = browsers[name] = start()
        driver.set_script_timeout(WAIT)
        driver.get(words[2])
        WebDriverWait(driver, WAIT).until(
            lambda d: shown(d)["keys"] or shown(d)["pinForm"])
        return json.dumps(shown(driver))
    if command == "room":
        driver = browsers[name] = start("1280,720")
        driver.set_script_timeout(WAIT)
        driver.get(words[2])
        WebDriverWait(driver, WAIT).until(lambda d: state_of(d) is not None)
        return json.dumps(shown(driver))
    driver = browsers[name]
    if command == "roomsend":
        return json.dumps(driver.execute_async_script(ROOMSEND))
    if command == "tap":
        driver.find_element(By.ID, words[2]).click()
        return ""
    if command == "pin":
        field = driver.find_element(By.ID, "pin")
        field.send_keys(words[2])
        driver.find_element(By.ID, "pinOk").click()
        return ""
    if command == "wait":
        wanted = json.loads(" ".join(words[2:]))
        WebDriverWait(driver, WAIT).until(lambda d: state_of(d) == wanted)
        return json.dumps(shown(driver))
    if command == "status":
        text = " ".join(words[2:])
        WebDriverWait(driver, WAIT).until(lambda d: text in shown(d)["status"])
        return json.dumps(shown(driver))
    if command == "shown":
        return json.dumps(shown(driver))
    if command == "cricket":
        return json.dumps(cricket(driver))
    if command == "markup":
        extra = driver.execute_script(
            "return document.querySelectorAll('#players *:not(li):not(span)').length")
        try:
            driver.switch_to.alert
            alert = True
        except NoAlertPresentException:
            alert = False
        return json.dumps({"extra": extra, "alert": alert})
    if command == "raw":
        return json.dumps(driver.execute_async_script(RAW, int(words[2])))
    raise ValueError("unknown command " + command)


def main():
    try:
        for line in sys.stdin:
            words = line.split()
            if not words:
                continue
            if words[0] == "quit":
                break
            try:
                print("ok " + run(words), flush=True)
            except TimeoutException:
                page = browsers.get(words[1]) if len(words) > 1 else None
                print("fail timed out; the page shows " +
                      (json.dumps([shown(page), state_of(page)]) if page else "nothing"),
                      flush=True)
            except Exception as error:  # the test reads why
                print("fail " + repr(error).replace("\n", " "), flush=True)
    finally:
        for driver in browsers.values():
            driver.quit()
        for folder in folders:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
