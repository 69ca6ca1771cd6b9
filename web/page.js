// SPDX-License-Identifier: MIT
"use strict";
(() => {
  const ROWS = 25, COLUMNS = 80;
  const screen = document.getElementById("screen");
  const live = document.getElementById("live");
  const note = document.getElementById("note");
  const errors = document.getElementById("errors");
  const muteButton = document.getElementById("mute");
  const kept = document.getElementById("kept");
  const rows = [];
  const text = new Array(ROWS).fill("");
  for (let row = 0; row < ROWS; ++row) {
    rows.push(screen.appendChild(document.createElement("div")));
  }

  // Keys without a character of their own: the PC's set-1 scan codes.
  const SCAN = {
    ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77, Home: 71, End: 79,
    PageUp: 73, PageDown: 81, Insert: 82, Delete: 83, Clear: 76,
    F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
  };
  const CTRL_SCAN = { ArrowLeft: 115, ArrowRight: 116, End: 117, PageDown: 118, Home: 119,
                      PageUp: 132 };
  const CHARACTER = { Enter: 13, Escape: 27, Backspace: 8 };
  const IGNORED = new Set(["Shift", "Control", "Alt", "AltGraph", "Meta", "CapsLock", "NumLock",
                           "ScrollLock", "Dead", "Compose", "Process", "OS", "Fn"]);
  const TYPED = 1 << 30;

  const keys = [];
  let wake = null;      // resolves the program's wait
  let audio = null;
  let over = false;
  // A report in the screen's place stops the game behind it: nothing more is painted, read
  // out or sounded, no key is taken, and the program's next wait never ends.
  let stopped = false;
  let hasFocus = document.hasFocus(), focusing = false;  // see the screen's clicks below
  addEventListener("blur", () => { hasFocus = false; });

  // Keys the browser keeps: its shortcuts (with Alt, Meta or Ctrl, but for the PC's own Ctrl
  // keys; AltGr typing a character is no shortcut), F11 and F12, Tab to move between the
  // controls, and Enter or Space on one of them.
  function browserKeeps(event) {
    const key = event.key;
    if (event.isComposing) return true;
    if (!event.getModifierState("AltGraph") &&
        (event.altKey || event.metaKey || (event.ctrlKey && CTRL_SCAN[key] === undefined))) {
      return true;
    }
    if (key === "F11" || key === "F12" || key === "Tab") return true;
    const onControl = event.target instanceof Element &&
                      event.target.closest("button, input, a, label") !== null;
    return onControl && (key === "Enter" || key === " ");
  }

  // The report the program decodes (see web_terminal.cpp), or null for no key at all.
  function report(event) {
    const key = event.key;
    if (IGNORED.has(key)) return null;
    if (event.ctrlKey && CTRL_SCAN[key] !== undefined) return CTRL_SCAN[key] << 8;
    if (SCAN[key] !== undefined) return SCAN[key] << 8;
    if (CHARACTER[key] !== undefined) return CHARACTER[key];
    const points = Array.from(key);
    if (points.length === 1) return TYPED | points[0].codePointAt(0);
    return 0;  // a key the PC did not have
  }

  // Sound starts with the first key (browsers allow it only then) and rests between tones:
  // a running AudioContext keeps the browser's audio threads busy while the page waits.
  let allowed = false, sounding = 0;
  function startAudio() {
    try {
      if (!audio) {
        audio = new AudioContext();
        // Running is news whether it comes at once or later, from this key or another.
        const running = () => {
          if (audio.state !== "running") return;
          allowed = true;
          if (sounding === 0) audio.suspend().catch(() => {});
        };
        audio.addEventListener("statechange", running);
        running();
      } else if (!allowed) {
        audio.resume().catch(() => {});  // refused before; this key may be allowed to
      }
    } catch (error) {
      audio = null;
    }
  }
  function toneEnded() {
    if (--sounding === 0) audio.suspend().catch(() => {});
  }

  // The address a key goes to once the quiz is over: this one again, for another game.
  let again = () => location.reload();
  function press(value) {
    if (stopped) return;
    if (over) { again(); return; }
    startAudio();
    keys.push(value);
    if (wake) wake();
  }

  document.addEventListener("keydown", (event) => {
    if (browserKeeps(event)) return;
    const value = report(event);
    if (value === null) return;
    event.preventDefault();
    tapped = 0;
    hasFocus = true;
    press(value);
  });

  // Taps and clicks. The question screen's box has its top on row 10 and an option on each
  // row from 11 between its '│' sides; the rows above it tell one question from the next.
  let tapped = 0, tappedQuestion = "";
  function optionAt(row, column) {
    if (row < 11 || row > 15 || !text[9].includes("┌")) return 0;
    const line = text[row - 1];
    const left = line.indexOf("│"), right = line.lastIndexOf("│");
    return left >= 0 && left < column - 1 && column - 1 < right ? row - 10 : 0;
  }
  // A click answers what the screen shows, so it is a key only while the quiz waits for one
  // (or offers to play again). One that comes while it waits for none (the logo, the title
  // card), or that brings the focus back to the page, only gives the page the focus, as the
  // note asks.
  screen.addEventListener("pointerdown", () => {
    focusing = !hasFocus;
    hasFocus = true;
  });
  screen.addEventListener("click", (event) => {
    if (focusing || (wake === null && !over)) return;
    const box = screen.getBoundingClientRect();
    const row = Math.floor((event.clientY - box.top) / box.height * ROWS) + 1;
    const column = Math.floor((event.clientX - box.left) / box.width * COLUMNS) + 1;
    const option = optionAt(row, column);
    const question = text.slice(0, 9).join("\n");
    if (option === 0) {
      tapped = 0;
      press(0);  // no command's key: it ends a wait for any key
    } else if (option === tapped && question === tappedQuestion) {
      tapped = 0;
      press(CHARACTER.Enter);
    } else {
      tapped = option;
      tappedQuestion = question;
      press(TYPED | (48 + option));  // the option's digit
    }
  });

  // Buttons give the focus back, so that Enter or Space goes to the quiz and not to them.
  function onClick(id, action) {
    const button = document.getElementById(id);
    button.addEventListener("click", () => { action(); button.blur(); });
  }
  // For a screen without a keyboard: a key that matches no command, and the two letters the
  // quiz asks for.
  onClick("any-key", () => press(0));
  onClick("key-y", () => press(TYPED | 0x79));
  onClick("key-x", () => press(TYPED | 0x78));

  function stored(key) {
    try { return sessionStorage.getItem(key); } catch (error) { return null; }
  }
  let muted = stored("zq-muted") === "1";
  function showMuted() {
    muteButton.textContent = muted ? "Sound: off" : "Sound: on";
    muteButton.setAttribute("aria-pressed", String(muted));
  }
  showMuted();
  onClick("mute", () => {
    muted = !muted;
    showMuted();
    try { sessionStorage.setItem("zq-muted", muted ? "1" : "0"); } catch (error) { /* kept for this page only */ }
  });

  // The questions: a file named by ?questions= (from this site only), else one chosen in this
  // tab, else the quiz's own. A chosen file is kept in sessionStorage over the reload that
  // starts it, a character a byte; browsers keep about 5 MB there for a site, so a file up to
  // PICK_LIMIT bytes can be chosen.
  const NAME_KEY = "zq-questions-name", TEXT_KEY = "zq-questions";
  const PICK_LIMIT = 4 * 1024 * 1024;
  const encoder = new TextEncoder();
  let source = null;  // [name, text], in bytes

  // Leaving for the quiz's own questions would end a game: the button waits for its end (or
  // for a report in its place), so that no stray Enter on it loses one.
  const ownButton = document.getElementById("own");
  function offerOwnQuestions() {
    ownButton.disabled = false;
    ownButton.removeAttribute("title");
  }

  // A review round is the page again with ?review=1, the terminal program's -r. Like the own
  // questions' button it waits while a game's questions are asked.
  const reviewButton = document.getElementById("review");
  const REVIEW_OFFERED = reviewButton.title;
  let questionsBegun = false;
  function offerReview(offered) {
    reviewButton.disabled = !offered;
    reviewButton.title = offered ? REVIEW_OFFERED : "after this game: X stops it";
  }
  // This page's address with ?review=1 or without it, its other options as they were written.
  function addressWithReview(wanted) {
    const options = location.search.slice(1).split("&").filter((part) => part !== "" && !part.startsWith("review="));
    if (wanted) options.push("review=1");
    return location.pathname + (options.length ? "?" + options.join("&") : "");
  }
  onClick("review", () => { location.href = addressWithReview(true); });

  function showErrors(message) {
    stopped = true;
    live.textContent = "";
    errors.textContent = message;
    errors.hidden = false;
    screen.hidden = true;
    offerOwnQuestions();
    offerReview(true);
  }

  // What the file gave that the quiz left out or changed: said above the screen, and the game
  // goes on.
  function showWarnings(message) {
    const warnings = document.getElementById("warnings");
    warnings.textContent = message;
    warnings.hidden = false;
  }

  // Bytes kept in a string a character each, since sessionStorage holds only strings.
  function bytesToString(bytes) {
    let result = "";
    for (let at = 0; at < bytes.length; at += 8192) {
      result += String.fromCharCode.apply(null, bytes.subarray(at, at + 8192));
    }
    return result;
  }
  function stringToBytes(string) {
    const bytes = new Uint8Array(string.length);
    for (let at = 0; at < string.length; ++at) bytes[at] = string.charCodeAt(at);
    return bytes;
  }

  // Only a relative address on this site: no scheme, no host, no backslash (which browsers read
  // as a slash).
  function siteAddress(name) {
    if (name === "" || /^[a-z][a-z0-9+.-]*:/i.test(name) || name.includes("//") ||
        name.includes("\\")) {
      return null;
    }
    const url = new URL(name, location.href);
    return url.origin === location.origin ? url : null;
  }

  // ?seed=N and ?count=N are the terminal program's -s N and -n N, and ?review=1 its -r, which
  // the program reads.
  const addressOptions = [];
  const addressParameters = new URLSearchParams(location.search);
  for (const [name, option] of [["seed", "-s"], ["count", "-n"]]) {
    const value = addressParameters.get(name);
    if (value !== null) addressOptions.push(encoder.encode(option), encoder.encode(value));
  }
  if (addressParameters.get("review") === "1") addressOptions.push(encoder.encode("-r"));

  // Said when the program asks for the questions, after it has read the address's options,
  // whose mistakes come first as at a terminal.
  let sourceError = "";
  function refuseSource(message) {
    sourceError = message;
    return -1;
  }

  async function findSource() {
    const asked = new URLSearchParams(location.search).get("questions");
    if (asked !== null) {
      const url = siteAddress(asked);
      if (!url) {
        return refuseSource(asked + ": error: only a file on this site, by a relative address, can be played");
      }
      try {
        const response = await fetch(url, { credentials: "same-origin", redirect: "error" });
        if (!response.ok) throw new Error(("HTTP " + response.status + " " + response.statusText).trim());
        source = [encoder.encode(asked), new Uint8Array(await response.arrayBuffer())];
        return 1;
      } catch (error) {
        return refuseSource(asked + ": error: cannot read it: " + error.message);
      }
    }
    const name = stored(NAME_KEY), text = stored(TEXT_KEY);
    if (name === null || text === null) return 0;
    source = [encoder.encode(name), stringToBytes(text)];
    return 1;
  }
  const sourceFound = findSource();

  document.getElementById("file").addEventListener("change", async (event) => {
    const file = event.target.files[0];
    if (!file) return;
    if (file.size > PICK_LIMIT) {
      showErrors(file.name + ": error: it is larger than 4 MB, the most a picked file can be; " +
                 "a larger one plays from this site with ?questions=");
      return;
    }
    const text = bytesToString(new Uint8Array(await file.arrayBuffer()));
    try {
      forgetPickedFile();
      sessionStorage.setItem(TEXT_KEY, text);
      sessionStorage.setItem(NAME_KEY, file.name);
    } catch (error) {
      forgetPickedFile();
      showErrors(file.name + ": error: this browser would not keep it in this tab: " + error.message);
      return;
    }
    location.href = location.pathname;  // without ?questions=, which comes first
  });
  function forgetPickedFile() {
    try {
      sessionStorage.removeItem(TEXT_KEY);
      sessionStorage.removeItem(NAME_KEY);
    } catch (error) { /* nothing was kept */ }
  }
  onClick("own", () => {
    forgetPickedFile();
    location.href = location.pathname;
  });

  function flash() {
    screen.classList.add("flash");
    setTimeout(() => screen.classList.remove("flash"), 100);
  }

  // What a screen reader hears, as a line mode would write it: a question and its numbered
  // options once, then the option under the bar as it moves; at the reveal only the verdict, the
  // chosen option's feedback after it, and the explanation; the score as a sentence; other screens as their text, once a burst of
  // draws is over.
  let announce = null, announced = "", spokenQuestion = "", spokenBar = 0;
  // Box-drawing, block and shade glyphs are pictures, which a screen reader would read out
  // one by one: they are left out, and the spaces they leave closed up, as are the title card's
  // ASCII box and its edges. The Enter key's picture is named.
  const PICTURE = /[\u2500-\u259f]+/g;
  function readable(line) {
    const words = line.replaceAll("\u25c4\u2500\u2518", "Enter").replace(PICTURE, " ")
      .replace(/ {2,}/g, " ").trim();
    return /^-{3,}$/.test(words) ? "" : words.replace(/^\| ?| ?\|$/g, "").trim();
  }
  const LOGO = "Tamrel Quonsel Software";
  const logoAtRest = () => text.every((line, row) => (row === 22 ? line.trim() === LOGO : line.trim() === ""));

  // The options between the question box's sides, rows 11 to 15.
  function options() {
    const found = [];
    for (let row = 10; row < 15; ++row) {
      const line = text[row];
      const left = line.indexOf("\u2502"), right = line.lastIndexOf("\u2502");
      if (left < 0 || right <= left) break;
      const option = line.slice(left + 1, right).trim();
      if (option === "") break;
      found.push(option.replace(/^\d+\. /, ""));
    }
    return found;
  }
  function questionSpeech() {
    const question = text.slice(0, 9).map(readable).filter((line) => line !== "").join("\n");
    const choices = options();
    const verdict = text[16].trim();
    if (verdict !== "") {
      spokenQuestion = "";
      // Row 23's keys were said with the question.
      const explanation = text.slice(17, 22).map(readable).filter((line) => line !== "");
      const right = choices.findIndex((_, at) => blinkingRows.has(10 + at)) + 1;
      // The verdict row holds the chosen option's feedback after "Right." or "Wrong.".
      const feedback = verdict.replace(/^(Right|Wrong)\. */, "");
      const said = verdict.startsWith("Wrong") && right > 0
        ? ["Wrong. The right answer is " + right + ": " + choices[right - 1] + ".", feedback]
          .filter((part) => part !== "").join(" ")
        : verdict;
      return [said, ...explanation].join("\n");
    }
    const bar = choices.findIndex((_, at) => highlightedRows.has(10 + at)) + 1;
    const key = question + "\n" + choices.join("\n");
    if (key !== spokenQuestion) {
      spokenQuestion = key;
      spokenBar = bar;
      const keys = text.slice(17).map(readable).filter((line) => line !== "");
      return [question, ...choices.map((choice, at) => at + 1 + ". " + choice), ...keys].join("\n");
    }
    if (bar === spokenBar || bar === 0) return announced;
    spokenBar = bar;
    return bar + " of " + choices.length + ": " + choices[bar - 1];
  }
  function scoreSpeech() {
    const [right, line, asked] = [text[10], text[11], text[12]].map((row) => row.trim());
    const rest = text.slice(13).map(readable).filter((row) => row !== "");
    return ["Your score: " + right + " of " + asked + ", " + line.replace(/^-+\s*/, "").replace(/\s+%/, "%") + ".",
            ...rest].join(" ");
  }
  function speech() {
    if (text[9].includes("\u250c")) return questionSpeech();
    spokenQuestion = "";
    if (text[8].trim() === "Your Score") return scoreSpeech();
    return text.map(readable).filter((line) => line !== "").join("\n");
  }
  function speak() {
    if (stopped) return;
    const words = speech();
    if (words !== announced) live.textContent = announced = words;
  }
  function scheduleAnnouncement() {
    clearTimeout(announce);
    // The logo rests for less than a burst's pause: its words are said as soon as they stand.
    if (logoAtRest()) {
      speak();
      return;
    }
    announce = setTimeout(speak, 400);
  }

  // Set as text, never as markup: a question's bytes cannot become HTML.
  function span(style, characters) {
    const run = document.createElement("span");
    run.className = "f" + (style & 15) + " b" + ((style >> 4) & 7) + (style & 128 ? " k" : "");
    run.textContent = characters;
    return run;
  }

  function paintRow(row, cells) {
    const line = rows[row];
    const runs = [];
    let chars = "";
    let runText = "", runKey = -1, blinks = false, behind = false;
    for (let column = 0; column < COLUMNS; ++column) {
      const cell = cells[row * COLUMNS + column];
      const point = cell & 0x1fffff;
      const character = point === 0 ? " " : String.fromCodePoint(point);
      const style = cell >>> 21;
      blinks ||= (style & 128) !== 0;
      behind ||= ((style >> 4) & 7) !== 0 && character !== " ";
      chars += character;
      if (style !== runKey && runText !== "") {
        runs.push(span(runKey, runText));
        runText = "";
      }
      runKey = style;
      runText += character;
    }
    runs.push(span(runKey, runText));
    line.replaceChildren(...runs);
    text[row] = chars;
    if (blinks) blinkingRows.add(row); else blinkingRows.delete(row);
    if (behind) highlightedRows.add(row); else highlightedRows.delete(row);
  }

  // Blinking cells show and hide about twice a second, as on the PC, starting shown. Only the
  // rows that blink are touched, and with nothing blinking no timer runs, so a page that waits
  // for a key costs nothing.
  const BLINK_HALF_PERIOD = 267;
  const blinkingRows = new Set();
  const highlightedRows = new Set();  // rows with a colour behind some of their text: the bar
  let blinkTimer = null, blinkHidden = false;
  function showBlink() {
    rows.forEach((line, row) => line.classList.toggle("blink-off", blinkHidden && blinkingRows.has(row)));
  }
  // A player who asks for less motion sees the logo at rest and the blinking cells marked
  // steadily instead.
  const lessMotion = matchMedia("(prefers-reduced-motion: reduce)");
  function updateBlink() {
    screen.classList.toggle("still", lessMotion.matches);
    if (blinkingRows.size > 0 && blinkTimer === null && !lessMotion.matches) {
      blinkHidden = false;
      blinkTimer = setInterval(() => {
        if (stopped) {
          clearInterval(blinkTimer);
          return;
        }
        blinkHidden = !blinkHidden;
        showBlink();
      }, BLINK_HALF_PERIOD);
    } else if ((blinkingRows.size === 0 || lessMotion.matches) && blinkTimer !== null) {
      clearInterval(blinkTimer);
      blinkTimer = null;
      blinkHidden = false;
    }
    showBlink();
  }

  // A program that cannot be loaded, or stops, would leave the page black: what failed is said
  // in the screen's place, the first failure only (it causes those after it).
  const PROGRAM = "zephrolanic-quiz.js", MACHINE_CODE = "zephrolanic-quiz.wasm";
  let programRead = false, started = false;
  function programFailed(message) {
    if (errors.hidden) showErrors(message);
  }
  const isProgram = (target) => target instanceof HTMLScriptElement && target.src.endsWith("/" + PROGRAM);
  // A script's load and failure reach the document only in the capture phase.
  document.addEventListener("error", (event) => {
    if (isProgram(event.target)) programFailed(PROGRAM + ": error: cannot load the quiz's program");
  }, true);
  document.addEventListener("load", (event) => {
    if (isProgram(event.target) && !programRead) {
      programFailed(PROGRAM + ": error: cannot run the quiz's program: the file came cut short or damaged");
    }
  }, true);
  window.Module = {
    preInit() { programRead = true; },  // called by the program file's last lines
    onRuntimeInitialized() { started = true; },
    onAbort(what) {
      programFailed(started ? "error: the quiz's program stopped: " + what
                            : MACHINE_CODE + ": error: cannot load the quiz's program: " + what);
    },
  };

  window.zqPage = {
    paint(cells, rowMask) {
      if (stopped) return;
      for (let row = 0; row < ROWS; ++row) {
        if (rowMask & (1 << row)) paintRow(row, cells);
      }
      updateBlink();
      scheduleAnnouncement();
      if (!questionsBegun && text[9].includes("\u250c")) {
        questionsBegun = true;
        offerReview(false);
      }
    },
    arguments() { return addressOptions; },
    lessMotion() { return lessMotion.matches; },
    async sourceReady() {
      const found = await sourceFound;
      if (found < 0) showErrors(sourceError);
      return found;
    },
    sourcePart(part) { return source[part]; },
    showErrors(bytes) { showErrors(new TextDecoder().decode(bytes)); },
    showWarnings(bytes) { showWarnings(new TextDecoder().decode(bytes)); },
    takeKey() { return keys.length ? keys.shift() : -1; },
    // Resolves to 1 when a key is queued (if forKey, 0 or 1, asks for one), 0 at the deadline
    // (-1: none).
    wait(deadline, forKey) {
      return new Promise((resolve) => {
        if (stopped) return;
        if (forKey && keys.length) { resolve(1); return; }
        let timer = null;
        const done = (value) => { clearTimeout(timer); wake = null; resolve(value); };
        if (forKey) wake = () => done(1);
        if (deadline >= 0) timer = setTimeout(() => done(0), Math.max(0, deadline - performance.now()));
      });
    },
    tone(hertz, seconds) {
      if (stopped) return;
      if (muted || !audio || !allowed) { flash(); return; }
      try {
        audio.resume().catch(() => {});
        const oscillator = audio.createOscillator();
        const gain = audio.createGain();
        oscillator.type = "square";
        oscillator.frequency.value = hertz;
        gain.gain.value = 0.06;
        oscillator.connect(gain).connect(audio.destination);
        oscillator.addEventListener("ended", toneEnded);
        oscillator.start();
        ++sounding;
        oscillator.stop(audio.currentTime + seconds);
      } catch (error) {
        flash();
      }
    },
    // The program says each once. That answers are not being kept takes the place of the note on
    // records left out, which matters less.
    answersNotKept(bytes) {
      kept.textContent = "Answers are not being kept in this browser: " + new TextDecoder().decode(bytes) + ".";
    },
    recordsLeftOut(bytes) {
      if (kept.textContent !== "") return;
      const what = new TextDecoder().decode(bytes);
      kept.textContent = what[0].toUpperCase() + what.slice(1) + ".";
    },
    finished() {
      over = true;
      // In the note's place, so that the screen keeps its size.
      note.textContent = "The quiz is over. Press any key to play again.";
      note.classList.add("over");
      offerOwnQuestions();
      offerReview(true);
    },
    // A review with nothing to ask says when there will be, and a key plays a game instead.
    nothingToReview(bytes) {
      const line = new TextDecoder().decode(bytes);
      again = () => { location.href = addressWithReview(false); };
      window.zqPage.finished();
      note.textContent = line + " Press any key to play a game instead.";
      live.textContent = announced = note.textContent;
    },
  };
})();
