// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project
// The board for the room: it shows what the program sends and asks for
// nothing. Its token stays in the address, so the room's browser comes
// back by itself after Tolvar or the network did.
"use strict";
(function () {
  const texts = document.getElementById("texts").dataset;
  const $ = (id) => document.getElementById(id);
  let socket = null;
  let retry = 500;
  let retryTimer = 0;
  const token = (function () {
    const m = /(?:^#|&)t=([A-Za-z0-9_-]+)/.exec(window.location.hash);
    return m ? m[1] : "";
  })();

  function status(text, problem) {
    const s = $("status");
    s.textContent = text;
    s.classList.toggle("problem", !!problem);
  }

  function receive(event) {
    let m;
    try { m = JSON.parse(event.data); } catch (e) { return; }
    if (m.type === "state") {
      window.tolvarBoard.show(m, texts);
    } else if (m.type === "watching") {
      status("", false);
    } else if (m.type === "unpaired") {
      status(texts.roomUnpaired, true);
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
      socket.send(JSON.stringify({ type: "hello", n: 1, token: token }));
    });
    socket.addEventListener("message", receive);
    socket.addEventListener("close", () => {
      status(texts.offline, true);
      retryTimer = window.setTimeout(connect, retry);
      retry = Math.min(retry * 2, 8000);
    });
  }

  if (token)
    connect();
  else
    status(texts.roomUnpaired, true);
})();
