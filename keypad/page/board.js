// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project
// The board as the program's state draws it, for the keypad's page and the
// room's: the players' scores for X01, the marks table for Cricket. Every
// text from the program goes in as text, never as markup.
"use strict";
window.tolvarBoard = (function () {
  const $ = (id) => document.getElementById(id);
  // As players write them: one stroke, a cross, a circled cross for closed.
  const MARKS = ["", "/", "\u2715", "\u2297"];

  function element(tag, className, text) {
    const e = document.createElement(tag);
    if (className) e.className = className;
    if (text !== undefined) e.textContent = text;
    return e;
  }

  function legsText(state, p, texts) {
    return (state.withSets ? texts.sets + " " + p.sets + "  " : "") + texts.legs + " " + p.legs;
  }

  function showX01(state, texts) {
    const list = $("players");
    list.replaceChildren();
    state.players.forEach((p, i) => {
      const li = document.createElement("li");
      li.id = "player" + (i + 1);
      const throwing = state.thrower === i + 1;
      li.classList.toggle("throwing", throwing);
      const name = element("span", "name", p.name);
      const score = element("span", "score", String(p.score));
      score.setAttribute("aria-label", texts.scoreOf.replace("%1", p.name).replace("%2", p.score));
      li.append(name, score);
      if (state.manyLegs)
        li.append(element("span", "legs", legsText(state, p, texts)));
      if (throwing)
        name.append(element("span", "marker", " " + texts.toThrow));
      list.append(li);
    });
    $("turnDarts").textContent = state.turn.join("  ");
    $("turnTotal").textContent = state.turn.length ? String(state.turnTotal) : "";
    $("turnLine").setAttribute("aria-label", texts.turn + " " + state.turn.join(" ") +
                               (state.turn.length ? " " + state.turnTotal : ""));
    $("hint").textContent = state.hint;
  }

  function cricketTurnText(state, texts) {
    const marks = texts.turnMarks.replace("%1", state.turnMarks);
    return state.pointsScored ? marks + ", " + texts.turnPoints.replace("%1", state.turnPoints)
                              : marks;
  }

  function showCricket(state, texts) {
    const names = $("cricketNames");
    names.replaceChildren(element("th", "target", texts.round.replace("%1", state.round)));
    names.firstChild.setAttribute("scope", "col");
    state.players.forEach((p, i) => {
      const th = element("th", "name", p.name);
      th.id = "cricketPlayer" + (i + 1);
      th.setAttribute("scope", "col");
      if (state.thrower === i + 1) {
        th.classList.add("throwing");
        th.append(element("span", "marker", " " + texts.toThrow));
      }
      names.append(th);
    });
    const rows = $("cricketRows");
    rows.replaceChildren();
    for (const row of state.rows) {
      const tr = element("tr", row.dead ? "dead" : "");
      tr.id = "cricketRow" + row.target;
      const head = element("th", "target", row.target === 25 ? texts.bullRow : String(row.target));
      head.setAttribute("scope", "row");
      tr.append(head);
      row.marks.forEach((m, i) => {
        const td = element("td", "marks", MARKS[m]);
        td.dataset.marks = String(m);
        td.setAttribute("aria-label", texts["marks" + m] + (row.dead ? ", " + texts.dead : ""));
        td.id = "cricketMarks" + row.target + "_" + (i + 1);
        tr.append(td);
      });
      rows.append(tr);
    }
    const foot = $("cricketFoot");
    foot.replaceChildren();
    const line = (label, className, value) => {
      const tr = element("tr", className);
      const th = element("th", "target", label);
      th.setAttribute("scope", "row");
      tr.append(th);
      state.players.forEach((p, i) => {
        const td = element("td", className, value(p));
        td.id = "cricket" + className + (i + 1);
        tr.append(td);
      });
      foot.append(tr);
    };
    if (state.pointsScored)
      line(texts.points, "points", (p) => String(p.points));
    if (state.manyLegs)
      line(texts.legs, "legs", (p) => legsText(state, p, texts));
    $("turnDarts").textContent = state.turn.join("  ");
    $("turnTotal").textContent = state.turn.length ? cricketTurnText(state, texts) : "";
    $("turnLine").setAttribute("aria-label", texts.turn + " " + state.turn.join(" ") +
                               (state.turn.length ? " " + cricketTurnText(state, texts) : ""));
    $("hint").textContent = "";
  }

  return {
    show: function (state, texts) {
      const cricket = state.game === "cricket";
      $("players").hidden = cricket;
      $("cricket").hidden = !cricket;
      if (cricket) {
        $("players").replaceChildren();
        showCricket(state, texts);
      } else {
        showX01(state, texts);
      }
      document.body.dataset.state = JSON.stringify(state);
    }
  };
})();
