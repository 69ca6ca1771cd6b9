// SPDX-License-Identifier: MIT
// Whole runs of the quiz in the page: the opening, questions answered right and wrong with their
// tones and the blink, the score screen and the offer to play again, a player's files, and the
// screen's text for a screen reader.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import path from "node:path";
import { ROOT, startSession, screenRows, waitForText, rightOptionOnScreen, throughOpening, waitForQuestion }
  from "./page_harness.mjs";

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

const CGA = ["#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500",
             "#aaaaaa", "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff",
             "#ffff55", "#ffffff"];

// Records every tone the page starts, every flash that stands in for one, and the states its
// AudioContext goes through.
function recordSound() {
  window.zqTones = [];
  window.zqFlashes = 0;
  window.zqAudioStates = [];
  if (window.AudioContext) {
    window.AudioContext = class extends window.AudioContext {
      constructor(...args) {
        super(...args);
        this.addEventListener("statechange", () => window.zqAudioStates.push(this.state));
      }
    };
  }
  const start = OscillatorNode.prototype.start;
  OscillatorNode.prototype.start = function (...args) {
    window.zqTones.push({ type: this.type, hertz: this.frequency.value });
    return start.apply(this, args);
  };
  const add = DOMTokenList.prototype.add;
  DOMTokenList.prototype.add = function (...names) {
    if (names.includes("flash")) ++window.zqFlashes;
    return add.apply(this, names);
  };
}

function openQuiz(address, { contextOptions, initScripts = [] } = {}) {
  return session.newPage(address, { contextOptions, initScripts: [recordSound, ...initScripts] });
}

// The report of a file's problems, once the page shows it in the screen's place.
async function shownErrors(page) {
  await page.waitForSelector("#errors:not([hidden])");
  return page.textContent("#errors");
}

// The option under the highlight bar: the row of the box whose cells inside it have a colour
// behind them.
function highlightedOption(page) {
  return page.evaluate(() => {
    const rows = [...document.querySelectorAll("#screen > div")];
    for (let option = 1; option <= 5; ++option) {
      const spans = [...rows[9 + option].children];
      if (spans.some((span) => span.textContent.trim() !== "" && !span.classList.contains("b0"))) {
        return option;
      }
    }
    return 0;
  });
}

function rowShot(page, row) {
  return page.locator("#screen > div").nth(row - 1).screenshot();
}

// Two pictures of a row, one in each half of the blink: each taken just after the blink turns.
async function rowInBothBlinkPhases(page, row) {
  const shots = [];
  for (let phase = 0; phase < 2; ++phase) {
    const hidden = await page.evaluate(() => document.querySelector("#screen > .blink-off") !== null);
    await page.waitForFunction((was) => (document.querySelector("#screen > .blink-off") !== null) !== was,
                               hidden, { polling: "raf" });
    shots.push(await rowShot(page, row));
  }
  return shots;
}

// Keeps every screen the page showed, to look back at one that did not stay.
function recordScreens() {
  window.zqScreens = [];
  addEventListener("DOMContentLoaded", () => {
    const rows = () => [...document.querySelectorAll("#screen > div")].map((row) => row.textContent.trimEnd());
    new MutationObserver(() => window.zqScreens.push(rows()))
      .observe(document.getElementById("screen"), { childList: true, subtree: true });
  });
}

test("the logo comes to rest alone, then the title card, the colour prompt and the information page", async () => {
  const page = await openQuiz("/", { initScripts: [recordScreens] });
  await waitForText(page, "The Zephrolanic Quiz MK 2", 10, 15000);
  const screens = await page.evaluate(() => window.zqScreens);
  const title = screens.findIndex((rows) => rows[9].includes("The Zephrolanic Quiz MK 2"));
  const rest = screens[title - 1];
  assert.equal(rest[22], " ".repeat(27) + "Tamrel Quonsel Software");
  assert.deepEqual(rest.filter((row) => row !== ""), [rest[22]]);
  await waitForText(page, "Do you have a colour monitor? >>", 11);
  await page.keyboard.press("y");
  await waitForText(page, ">>y", 11);
  await page.keyboard.press(" ");
  await waitForText(page, "...and, for programming advice", 23);
  assert.equal((await screenRows(page))[0],
               "The Zephrolanic Quiz MK 2 presents 121 questions in random order on the topics");
  const font = await page.evaluate(async () => {
    await document.fonts.ready;
    return [...document.fonts].map((face) => `${face.family} ${face.status}`);
  });
  assert.deepEqual(font, ["Screen loaded"]);
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

// Every animation frame's row heights, and every layout shift the browser reports.
function recordLayout() {
  window.zqLayout = { heights: [], shifts: [] };
  new PerformanceObserver((list) => window.zqLayout.shifts.push(...list.getEntries().map((entry) => entry.value)))
    .observe({ type: "layout-shift", buffered: true });
  const sample = () => {
    const rows = [...document.querySelectorAll("#screen > div")];
    if (rows.length > 0) window.zqLayout.heights.push(rows.map((row) => row.getBoundingClientRect().height));
    requestAnimationFrame(sample);
  };
  requestAnimationFrame(sample);
}

test("the screen has its 25 rows of one height from the first frame, and nothing moves while the logo falls", async () => {
  // The rows a screen leaves blank differ from load to load, with the colours drawn at random.
  for (let load = 0; load < 3; ++load) {
    const page = await openQuiz("/", { initScripts: [recordLayout] });
    await waitForText(page, "The Zephrolanic Quiz MK 2", 10, 15000);
    const { heights, shifts } = await page.evaluate(() => window.zqLayout);
    const first = heights[0][0];
    assert.ok(first > 0, `load ${load}: the first frame's rows have a height`);
    for (const [frame, rows] of heights.entries()) {
      assert.deepEqual(rows, new Array(25).fill(first), `load ${load}, frame ${frame}`);
    }
    assert.deepEqual(shifts, [], `load ${load}: layout shifts`);
    await page.context().close();
  }
});

test("a click that only gives the page the focus is no key: one during the logo, or one that brings the focus back", async (t) => {
  const clickScreen = (page) => page.click("#screen", { position: { x: 20, y: 20 } });
  const cases = [
    ["during the logo", async (page) => {
      await waitForText(page, "Tamrel", 0, 15000);
      for (let click = 0; click < 3; ++click) await clickScreen(page);
      await waitForText(page, "Do you have a colour monitor? >>", 11, 15000);
    }],
    ["bringing the focus back", async (page) => {
      await waitForText(page, "Do you have a colour monitor? >>", 11, 15000);
      await page.evaluate(() => dispatchEvent(new FocusEvent("blur")));
      await clickScreen(page);
    }],
  ];
  for (const [when, clickForFocus] of cases) {
    await t.test(when, async () => {
      const page = await openQuiz("/");
      await clickForFocus(page);
      await page.keyboard.press("y");
      await waitForText(page, ">>y", 11);
      await clickScreen(page);  // a key now: it lets the answer go
      await waitForText(page, "...and, for programming advice", 23);
      assert.deepEqual(page.problems, []);
      await page.context().close();
    });
  }
});

test("a question answered right and one wrong: the tones, the blink, the score and a new game", async () => {
  const page = await openQuiz("/?questions=files/two_questions.txt");
  await throughOpening(page);
  assert.equal(await highlightedOption(page), 1);

  const right = await rightOptionOnScreen(page);
  await page.keyboard.press(String(right));
  assert.equal(await highlightedOption(page), right);
  await page.keyboard.press("Enter");
  await waitForText(page, "Right.", 17);
  const [shown, hidden] = await rowInBothBlinkPhases(page, 10 + right);
  assert.notDeepEqual(shown, hidden, "the right option blinks");
  const other = right === 1 ? 2 : 1;
  const [still, stillAgain] = await rowInBothBlinkPhases(page, 10 + other);
  assert.deepEqual(still, stillAgain, "the other options do not");

  // Every colour on the screen is one of the CGA's sixteen.
  const colours = await page.evaluate(() => {
    const hex = (rgb) => "#" + rgb.match(/\d+/g).slice(0, 3).map((n) => Number(n).toString(16).padStart(2, "0")).join("");
    const seen = new Set();
    for (const span of document.querySelectorAll("#screen span")) {
      const style = getComputedStyle(span);
      seen.add(hex(style.color));
      seen.add(hex(style.backgroundColor));
    }
    return [...seen];
  });
  for (const colour of colours) assert.ok(CGA.includes(colour), colour);

  await page.keyboard.press(" ");
  await waitForQuestion(page);
  const wrong = (await rightOptionOnScreen(page)) === 1 ? 2 : 1;
  await page.keyboard.press("ArrowDown");
  if (wrong === 1) await page.keyboard.press("ArrowUp");
  assert.equal(await highlightedOption(page), wrong);
  await page.keyboard.press("Enter");
  await waitForText(page, "Wrong.", 17);

  const tones = await page.evaluate(() => window.zqTones);
  assert.deepEqual(tones, [{ type: "square", hertz: 1046 }, { type: "square", hertz: 246 }]);
  // Sound runs for each tone and rests after it (what comes of the first key is the browser's).
  await page.waitForFunction(() => window.zqAudioStates.at(-1) === "suspended" &&
                                   window.zqAudioStates.filter((state) => state === "running").length >= 2);
  assert.match(await page.evaluate(() => window.zqAudioStates.join(" ")), /running suspended running suspended$/);

  await page.keyboard.press("x");
  await waitForText(page, "Your Score", 9);
  const score = (await screenRows(page)).map((row) => row.trim());
  assert.equal(score[10], "1");
  assert.equal(score[12], "2");
  await page.waitForFunction(() => document.getElementById("live").textContent.startsWith("Your score: 1 of 2, 50%."));
  // A key ends the game, as at a terminal; the score stays, and the next key plays again.
  await page.keyboard.press("a");
  await page.waitForFunction(() => document.getElementById("note").textContent.includes("play again"));
  assert.equal((await screenRows(page))[8].trim(), "Your Score");
  const [navigation] = await Promise.all([page.waitForEvent("framenavigated"), page.keyboard.press("b")]);
  assert.equal(navigation.url(), session.base + "/?questions=files/two_questions.txt");
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

test("the live region speaks as a line mode writes: the question once, the bar's option, the verdict, the score", async () => {
  const page = await openQuiz("/?questions=files/two_questions.txt&count=2");
  await throughOpening(page);
  const live = () => page.evaluate(() => document.getElementById("live").textContent);
  const says = (pattern) => page.waitForFunction((source) => new RegExp(source).test(document.getElementById("live").textContent),
                                                 pattern.source, { polling: 20 });
  await says(/to confirm choice/);
  const question = await live();
  assert.match(question, /^(Which gas makes up most of the air at sea level\?\n1\. Oxygen\n2\. Nitrogen\n3\. Carbon dioxide|How many main wings has a biplane\?\n1\. One\n2\. Three\n3\. Two)\n\(\[.*\[Enter\] to confirm choice, \[X\] to exit\)$/);
  assert.doesNotMatch(question, /[\u2500-\u259f]/, "no box-drawing glyphs read out");
  const options = question.split("\n").slice(1, 4).map((line) => line.slice(3));
  const right = await rightOptionOnScreen(page);
  const wrong = right === 3 ? 2 : 3;
  // The bar's moves, by arrow and by digit, each said alone.
  for (const [key, option] of [["ArrowDown", 2], [String(wrong), wrong], ["ArrowUp", wrong - 1]]) {
    await page.keyboard.press(key);
    await says(new RegExp("^" + option + " of 3: "));
    assert.equal(await live(), option + " of 3: " + options[option - 1], key);
  }
  await page.keyboard.press(String(wrong));
  await says(new RegExp("^" + wrong + " of 3"));
  await page.keyboard.press("Enter");
  await says(/^Wrong\./);
  const verdict = (await live()).split("\n");
  assert.equal(verdict[0], "Wrong. The right answer is " + right + ": " + options[right - 1] + ".");
  assert.equal(verdict.length, 2);
  assert.match(verdict[1], /^(Nitrogen is about 78 percent|A biplane has two main wings)/);

  await page.keyboard.press(" ");
  await waitForQuestion(page);
  await page.keyboard.press(String(await rightOptionOnScreen(page)));
  await page.keyboard.press("Enter");
  await says(/^Right\.\n/);
  await page.keyboard.press(" ");
  await says(/^Your score/);
  const rating = (await screenRows(page)).slice(13).map((row) => row.trim()).filter((row) => row !== "").join(" ");
  assert.equal(await live(), "Your score: 1 of 2, 50%. " + rating);
  assert.notEqual(rating, "");
  assert.equal(await page.getAttribute("#live", "aria-live"), "polite");
  await page.context().close();
});

test("the live region says the chosen option's feedback after the verdict, and no explanation where there is none", async () => {
  const page = await openQuiz("/?questions=files/feedback.txt&count=2");
  await throughOpening(page);
  const live = () => page.evaluate(() => document.getElementById("live").textContent);
  const says = (pattern) => page.waitForFunction((source) => new RegExp(source).test(document.getElementById("live").textContent),
                                                 pattern.source, { polling: 20 });
  // Option 1 is wrong in both questions, option 2 right.
  const SAID = {
    "air at sea level": ["Wrong. The right answer is 2: Nitrogen. Oxygen is about 21 percent of dry air.",
                         "Right. Nitrogen is about 78 percent of dry air."],
    "biplane": ["Wrong. The right answer is 2: Two. One main wing makes a monoplane.", "Right. Bi- means two."],
  };
  for (const [option, verdict] of [["1", /^Wrong\./], ["2", /^Right\./]]) {
    if (option === "2") {
      await page.keyboard.press(" ");
      await waitForQuestion(page);
    }
    const question = (await screenRows(page)).slice(0, 9).join(" ");
    const [, said] = Object.entries(SAID).find(([words]) => question.includes(words));
    await page.keyboard.press(option);
    await page.keyboard.press("Enter");
    await says(verdict);
    assert.equal(await live(), said[Number(option) - 1]);
  }
  await page.context().close();
});

test("the title card is said without its box, the logo's words once at rest, a file's errors as an alert", async () => {
  const page = await openQuiz("/", { initScripts: [() => {
    window.zqSaid = [];
    addEventListener("DOMContentLoaded", () => {
      const live = document.getElementById("live");
      new MutationObserver(() => window.zqSaid.push(live.textContent)).observe(live, { childList: true, subtree: true, characterData: true });
    });
  }] });
  await waitForText(page, "Do you have a colour monitor? >>", 11, 15000);
  await page.waitForFunction(() => window.zqSaid.some((said) => said.includes("colour monitor")));
  const said = await page.evaluate(() => window.zqSaid);
  assert.deepEqual(said.slice(0, 2), ["Tamrel Quonsel Software", "The Zephrolanic Quiz MK 2\nA quiz on flight\nFree to copy/share"]);
  await page.context().close();
  const broken = await openQuiz("/?questions=files/no_right_option.txt");
  await shownErrors(broken);
  assert.equal(await broken.getAttribute("#errors", "role"), "alert");
  await broken.context().close();
});

test("a player's file with a mistake shows where it is, and no game starts", async () => {
  const page = await openQuiz("/?questions=files/no_right_option.txt");
  assert.equal(await shownErrors(page),
               "files/no_right_option.txt:7:1: error: question 2 has no right option; mark one with '* '\n");
  assert.equal(await page.isHidden("#screen"), true);
  await page.context().close();
});

test("a GIFT file is played with its option's feedback on the verdict row, and what it left out is said above the game", async () => {
  const page = await openQuiz("/?questions=files/birds.gift");
  await page.waitForSelector("#warnings:not([hidden])");
  assert.match(await page.textContent("#warnings"), /^files\/birds\.gift:9:\d+: warning: /);
  assert.equal(await page.getAttribute("#warnings", "role"), null);
  assert.equal(await page.isHidden("#errors"), true);
  await throughOpening(page);
  assert.match((await screenRows(page)).slice(5, 8).join(" "), /famous for mimicking car alarms\?/);
  await page.keyboard.press("2");
  await page.keyboard.press("Enter");
  await waitForText(page, "Right. Starlings copy what they hear.", 17);
  await page.context().close();
});

test("only a file on the page's own site is fetched, and a missing one is said to be missing", async () => {
  const cases = [
    ["https://example.com/questions.txt", "only a file on this site, by a relative address, can be played"],
    ["//example.com/questions.txt", "only a file on this site, by a relative address, can be played"],
    ["files/none.txt", "cannot read it: HTTP 404 Not Found"],
  ];
  for (const [asked, message] of cases) {
    const page = await openQuiz("/?questions=" + encodeURIComponent(asked));
    assert.equal(await shownErrors(page), `${asked}: error: ${message}`);
    await page.context().close();
  }
});

test("a file chosen with the picker is played, its markup shown as text", async () => {
  const page = await openQuiz("/");
  const reload = page.waitForEvent("framenavigated");
  await page.setInputFiles("#file", new URL("files/markup.txt", import.meta.url).pathname);
  await reload;
  await throughOpening(page);
  const screenText = (await screenRows(page)).join("\n");
  assert.match(screenText, /<img src=x onerror=/);
  assert.match(screenText, /<script>/);
  const injected = await page.evaluate(() => ({
    title: document.title,
    elements: document.querySelectorAll("#screen img, #screen script, #screen b, #live *").length,
  }));
  assert.deepEqual(injected, { title: "The Zephrolanic Quiz MK 2", elements: 0 });
  await page.keyboard.press("Enter");
  await waitForText(page, "Right.", 17);
  assert.equal(await page.title(), "The Zephrolanic Quiz MK 2");
  await page.context().close();
});

test("no control of the page ends a game by a stray key: the licence opens in a new tab, the quiz's own questions and the review wait for the game's end", async () => {
  const page = await openQuiz("/?questions=files/two_questions.txt");
  await throughOpening(page);
  const navigations = [];
  page.on("framenavigated", (frame) => { if (frame === page.mainFrame()) navigations.push(frame.url()); });
  const opened = [];
  page.context().on("page", (other) => opened.push(other));
  // The new tab comes a moment after its key, however soon the loop has ended.
  const licence = page.context().waitForEvent("page", { timeout: 10000 });
  // The buttons that would leave the game wait for its end: no key can reach them.
  assert.deepEqual(await page.evaluate(() => ["own", "review"].map((id) => document.getElementById(id).disabled)),
                   [true, true]);
  // Every other button and link but X, the quiz's own key to stop (the file picker's dialog is
  // no stray key's to fill).
  const controls = page.locator("#controls :is(button:not(#key-x):not(:disabled), a)");
  for (let control = 0; control < await controls.count(); ++control) {
    for (const key of ["Enter", " "]) {
      await controls.nth(control).focus();
      await page.keyboard.press(key);
    }
  }
  const tab = await licence;
  await tab.waitForLoadState();
  assert.deepEqual(navigations, []);
  assert.equal(opened.length, 1);
  assert.equal(tab.url(), session.base + "/DejaVuSansMono-LICENCE.txt");
  assert.equal(await tab.evaluate(() => window.opener), null);

  await page.keyboard.press("x");
  await waitForText(page, "Your Score", 9);
  await page.keyboard.press("a");  // the score screen's key ends the game
  await page.waitForFunction(() => !document.getElementById("own").disabled);
  await page.focus("#own");
  await Promise.all([page.waitForURL(session.base + "/"), page.keyboard.press("Enter")]);
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

test("a picked file the tab cannot keep is refused with the limit, and the game behind the report stops", async () => {
  const LIMIT = 4 * 1024 * 1024;
  const refuseToKeep = () => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (key.startsWith("zq-questions")) throw new DOMException("the quota is used up", "QuotaExceededError");
      return setItem.call(this, key, value);
    };
  };
  const cases = [
    ["over the limit", [], LIMIT + 1,
     "large.md: error: it is larger than 4 MB, the most a picked file can be; a larger one plays from this site with ?questions="],
    ["at the limit, where the browser keeps less", [refuseToKeep], LIMIT,
     "large.md: error: this browser would not keep it in this tab: the quota is used up"],
  ];
  for (const [what, initScripts, size, report] of cases) {
    const page = await openQuiz("/", { initScripts });
    await waitForText(page, "Do you have a colour monitor? >>", 11, 15000);
    await page.setInputFiles("#file", { name: "large.md", mimeType: "text/markdown",
                                        buffer: Buffer.alloc(size, "# ?\n") });
    assert.equal(await shownErrors(page), report, what);
    assert.equal(await page.isHidden("#screen"), true, what);
    const screen = (await screenRows(page)).join("\n");
    // The game behind the report would now take these keys and read out the information page.
    await page.keyboard.press("y");
    await page.keyboard.press(" ");
    await page.waitForTimeout(1000);
    assert.equal(await page.textContent("#live"), "", what);
    assert.equal((await screenRows(page)).join("\n"), screen, what);
    await page.context().close();
  }
});

test("with the sound switched off, or no WebAudio at all, a flash stands in for each tone", async () => {
  const noAudio = () => { delete window.AudioContext; };
  const cases = [["switched off", [], (page) => page.click("#mute")],
                 ["no WebAudio", [noAudio], async () => {}]];
  for (const [how, initScripts, prepare] of cases) {
    const page = await openQuiz("/?questions=files/two_questions.txt", { initScripts });
    await prepare(page);
    await throughOpening(page);
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => /Right\.|Wrong\./.test(document.querySelectorAll("#screen > div")[16].textContent));
    assert.deepEqual(await page.evaluate(() => [window.zqTones.length, window.zqFlashes]), [0, 1], how);
    assert.deepEqual(page.problems, [], how);
    await page.context().close();
  }
});

test("on a phone-sized touch screen the whole screen fits, and taps answer", async () => {
  const page = await openQuiz("/?questions=files/two_questions.txt", {
    contextOptions: { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true },
  });
  await waitForText(page, "Do you have a colour monitor? >>", 11, 15000);
  const fits = await page.evaluate(() => {
    const box = document.getElementById("screen").getBoundingClientRect();
    return box.right <= innerWidth && box.bottom <= innerHeight &&
           document.documentElement.scrollWidth <= innerWidth;
  });
  assert.equal(fits, true);
  await throughOpening(page, () => page.tap("#any-key"));  // no Y: the grey screens

  const box = await page.locator("#screen").boundingBox();
  const tapOption = (option) => page.touchscreen.tap(box.x + box.width * 40.5 / 80,
                                                     box.y + box.height * (10 + option - 0.5) / 25);
  const right = await rightOptionOnScreen(page);
  await tapOption(right);
  assert.equal(await highlightedOption(page), right);
  await tapOption(right);
  await waitForText(page, "Right.", 17);
  await page.tap("#key-x");
  await waitForText(page, "Your Score", 9);
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

test("bad input: files that are no question files are reported, a storm of keys freezes nothing", async () => {
  const cases = path.join(ROOT, "tests/bank/question_file_cases");
  const files = [
    ["binary.txt", "binary.txt: error: the file is a binary file, not a question file\n"],
    ["not_utf8.txt", "not_utf8.txt:3:9: error: this looks like Latin-1 or Windows-1252 text ('ä' here), not UTF-8; save the file as UTF-8\n"],
  ];
  for (const [name, report] of files) {
    const page = await openQuiz("/");
    const reload = page.waitForEvent("framenavigated");
    await page.setInputFiles("#file", path.join(cases, name));
    await reload;
    assert.equal(await shownErrors(page), report);
    assert.deepEqual(page.problems, []);
    await page.context().close();
  }

  const page = await openQuiz("/");
  await throughOpening(page);
  // Every kind of key but X, which would end the game; Enter and Space walk through questions.
  const keys = ["ArrowUp", "ArrowDown", "Home", "F1", "F10", "Escape", "Backspace", "Tab", "Enter",
                " ", "1", "5", "9", "0", "q", "Shift+Q", "Control+ArrowLeft", "Alt+F4", "Delete"];
  let seed = 7;
  for (let press = 0; press < 300; ++press) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    await page.keyboard.press(keys[seed % keys.length]);
  }
  await page.keyboard.press("x");
  await waitForText(page, "Your Score", 9);
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

// The first questions of a game of the quiz's own set, by their text above the options' box.
async function firstQuestions(address, answered) {
  const page = await openQuiz(address);
  await throughOpening(page);
  const questions = [];
  for (let question = 1; question <= answered; ++question) {
    if (question > 1) {
      await page.keyboard.press(" ");
      await waitForQuestion(page);
    }
    questions.push((await screenRows(page)).slice(0, 9).join("\n").trim());
    await page.keyboard.press("Enter");
    await waitForText(page, ".", 17);
  }
  return { page, questions };
}

// The first questions of the terminal's game for `seed`, as its line mode writes them.
function terminalQuestions(seed, count) {
  const transcript = execFileSync(path.join(ROOT, "build/release/zephrolanic-quiz"),
                                  ["--plain", "-s", String(seed), "-n", String(count)],
                                  { input: "1\n".repeat(count), encoding: "utf8" });
  return transcript.split(/^Question \d+ of \d+\n/m).slice(1)
    .map((part) => part.slice(0, part.search(/^  1\. /m)));
}

const words = (text) => text.split(/\s+/).filter((word) => word !== "").join(" ");

test("?seed= and ?count= are the terminal's -s and -n: a seed replays its game, a count ends it", async () => {
  const seven = await firstQuestions("/?seed=7", 3);
  const again = await firstQuestions("/?count=2&seed=7", 2);
  const other = await firstQuestions("/?seed=16777215", 3);
  assert.deepEqual(seven.questions.map(words), terminalQuestions(7, 3).map(words));
  assert.deepEqual(other.questions.map(words), terminalQuestions(16777215, 3).map(words));
  assert.deepEqual(again.questions, seven.questions.slice(0, 2));
  assert.notDeepEqual(other.questions, seven.questions);
  // The count's two questions asked, the score comes with the next key.
  await again.page.keyboard.press(" ");
  await waitForText(again.page, "Your Score", 9);
  assert.equal((await screenRows(again.page))[12].trim(), "2");
  for (const run of [seven, again, other]) {
    assert.deepEqual(run.page.problems, []);
    await run.page.context().close();
  }
});

test("a seed or count the terminal would refuse is reported in its words in the screen's place", async () => {
  const SEED = "the seed must be a whole number from 0 to 16777215, not ";
  const COUNT = "the count must be a whole number of at least 1, not ";
  const cases = [
    ["/?seed=16777216", SEED + "'16777216'"],
    ["/?seed=-1", SEED + "'-1'"],
    ["/?seed=7x", SEED + "'7x'"],
    ["/?seed=", SEED + "''"],
    ["/?count=0", COUNT + "'0'"],
    ["/?count=--help&seed=3", COUNT + "'--help'"],
    ["/?count=2&questions=files/missing.txt&seed=x", SEED + "'x'"],
  ];
  for (const [address, message] of cases) {
    const page = await openQuiz(address);
    assert.equal(await shownErrors(page), "zephrolanic-quiz: " + message, address);
    assert.equal(await page.isHidden("#screen"), true, address);
    await page.context().close();
  }
});

test("a player who asks for less motion sees the logo only at rest and the right answer marked without blinking", async () => {
  const page = await openQuiz("/?questions=files/two_questions.txt",
                              { contextOptions: { reducedMotion: "reduce" }, initScripts: [recordScreens] });
  await waitForText(page, "Do you have a colour monitor? >>", 11, 15000);
  const screens = await page.evaluate(() => window.zqScreens);
  const withWords = screens.filter((rows) => rows.some((row) => /Tamrel|Quonsel|Software/.test(row)));
  assert.ok(withWords.length > 0);
  for (const rows of withWords) {
    assert.deepEqual(rows.filter((row) => row !== ""), [" ".repeat(27) + "Tamrel Quonsel Software"]);
  }
  await page.keyboard.press("y");
  await page.keyboard.press(" ");
  await waitForText(page, "Any key brings the first question", 23);
  await page.keyboard.press("n");
  await waitForQuestion(page);
  const right = await rightOptionOnScreen(page);
  await page.keyboard.press(right === 1 ? "2" : "1");
  await page.keyboard.press("Enter");
  await waitForText(page, "Wrong.", 17);
  const before = await rowShot(page, 10 + right);
  await page.waitForTimeout(500);
  assert.deepEqual(await rowShot(page, 10 + right), before, "the right answer holds still");
  const marks = await page.evaluate((row) => {
    const line = document.querySelectorAll("#screen > div")[row - 1];
    return [line.classList.contains("blink-off"),
            [...new Set([...line.querySelectorAll(".k")].map((run) => getComputedStyle(run).textDecorationLine))]];
  }, 10 + right);
  assert.deepEqual(marks, [false, ["underline"]], "its text marked, never hidden");
  assert.deepEqual(page.problems, []);
  await page.context().close();
});
