// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project
// The keypad's page: it only asks, and shows what the program sends back.
"use strict";
(function () {
  const texts = document.getElementById("texts").dataset;
  const $ = (id) => document.getElementById(id);
  const store = window.sessionStorage;
  let socket = null;
  let kind = "S";
  // Numbered messages not yet answered, sent again after a reconnection.
  const outbox = new Map();
  let number = Number(store.getItem("tolvarKeypadNumber") || "0");
  let paired = false;
  let retry = 500;
  let retryTimer = 0;

  const hashToken = (function () {
    const m = /(?:^#|&)t=([A-Za-z0-9_-]+)/.exec(window.location.hash);
    return m ? m[1] : "";
  })();

  function nextNumber() {
    number += 1;
    store.setItem("tolvarKeypadNumber", String(number));
    return number;
  }

  function status(text, problem) {
    const s = $("status");
    s.textContent = text;
    s.classList.toggle("problem", !!problem);
  }

  function post(message) {
    if (socket && socket.readyState === WebSocket.OPEN)
      socket.send(JSON.stringify(message));
  }

  function ask(message) {
    message.n = nextNumber();
    outbox.set(message.n, message);
    post(message);
  }

  function kindName(k) {
    return k === "D" ? texts.double : k === "T" ? texts.treble : texts.single;
  }

  function setKind(k) {
    kind = k;
    for (const b of document.querySelectorAll("button.kind"))
      b.setAttribute("aria-pressed", b.dataset.kind === k ? "true" : "false");
    for (let i = 1; i <= 20; ++i)
      $("key" + i).setAttribute("aria-label", kindName(k) + " " + i);
    // No treble of the bull; a double of it is the bull's eye.
    $("key25").disabled = k === "T";
    $("key25").setAttribute("aria-label", k === "D" ? texts.bullseye : texts.bull);
    $("key50").setAttribute("aria-label", texts.bullseye);
  }

  function dart(code) {
    ask({ type: "dart", code: code });
    setKind("S");
  }

  function build() {
    const numbers = $("numbers");
    for (let i = 1; i <= 20; ++i) {
      const b = document.createElement("button");
      b.type = "button";
      b.id = "key" + i;
      b.className = "number";
      b.textContent = String(i);
      b.addEventListener("click", () => dart(kind + i));
      numbers.appendChild(b);
    }
    for (const b of document.querySelectorAll("button.kind"))
      b.addEventListener("click", () => setKind(kind === b.dataset.kind ? "S" : b.dataset.kind));
    $("key25").addEventListener("click", () => dart(kind === "D" ? "D25" : "25"));
    $("key50").addEventListener("click", () => dart("50"));
    $("keyMiss").addEventListener("click", () => dart("M"));
    $("keyUndo").addEventListener("click", () => ask({ type: "undo" }));
    $("pinForm").addEventListener("submit", (event) => {
      event.preventDefault();
      ask({ type: "pin", pin: $("pin").value });
      $("pin").value = "";
    });
    setKind("S");
  }

  function show(state) {
    window.tolvarBoard.show(state, texts);
    $("keyUndo").disabled = !state.canUndo;
  }

  function receive(event) {
    let m;
    try { m = JSON.parse(event.data); } catch (e) { return; }
    if (m.type === "state") {
      show(m);
    } else if (m.type === "paired") {
      paired = true;
      store.setItem("tolvarKeypadToken", m.token);
      outbox.delete(m.n);
      if (window.location.hash)
        history.replaceState(null, "", window.location.pathname);
      $("pinForm").hidden = true;
      $("keys").hidden = false;
      status(texts.connected, false);
      // What was asked before the connection dropped, once more: the
      // program answers a message it has seen without acting again.
      for (const [, message] of outbox)
        post(message);
    } else if (m.type === "ack") {
      outbox.delete(m.n);
    } else if (m.type === "refused") {
      if (m.n) outbox.delete(m.n);
      status(m.reason, true);
    } else if (m.type === "unpaired") {
      paired = false;
      store.removeItem("tolvarKeypadToken");
      for (const [n, message] of outbox)
        if (message.type !== "pin") outbox.delete(n);
      $("keys").hidden = true;
      $("pinForm").hidden = false;
      $("pin").focus();
    }
  }

  function connect() {
    window.clearTimeout(retryTimer);
    retryTimer = 0;
    if (socket && socket.readyState !== WebSocket.CLOSED)
      return;
    status(texts.connecting, false);
    socket = new WebSocket("ws://" + window.location.host + "/ws");
    socket.addEventListener("open", () => {
      retry = 500;
      const token = store.getItem("tolvarKeypadToken") || hashToken;
      if (token) {
        post({ type: "hello", n: nextNumber(), token: token });
      } else {
        $("pinForm").hidden = false;
        status(texts.unpaired, false);
        $("pin").focus();
      }
    });
    socket.addEventListener("message", receive);
    socket.addEventListener("close", () => {
      paired = false;
      status(texts.offline, true);
      // Back by itself once the computer answers again, as after a sleep.
      retryTimer = window.setTimeout(connect, retry);
      retry = Math.min(retry * 2, 8000);
    });
  }

  build();
  connect();
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "visible")
      connect();
  });
})();
