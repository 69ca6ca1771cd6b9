// SPDX-License-Identifier: MIT
// The page's figures in Debian's headless Chromium: how soon the logo shows and how long the
// opening takes, the page's size gzipped, key to painted frame at a question, and CPU while the
// page waits for a key. Prints a table; asserts nothing.
import { readFileSync, readdirSync } from "node:fs";
import { execFileSync } from "node:child_process";
import { gzipSync } from "node:zlib";
import path from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { ROOT, startSession, waitForText } from "../../tests/web/page_harness.mjs";

const LOADS = 7;
const KEY_PRESSES = 200;
const KEY_SPACING_MS = 50;
const FRAME_MS = 1000 / 60;
const FRAME_PROBES = 20;
const IDLE_MS = 10000;
const PAGE_FILES = ["index.html", "page.css", "page.js", "zephrolanic-quiz.js",
                    "zephrolanic-quiz.wasm", "DejaVuSansMono-cp437.woff2", "zephrolanic-quiz.svg"];
const UNFETCHED_FILE = "DejaVuSansMono-LICENCE.txt";
const DRAW_MS = 0.5;
const DRAWS_TO_REST = 7442;
const DRAWS_IN_ALL = 7842;

// Runs in the page before its own scripts. It wraps zqPage.paint when the page assigns zqPage,
// and notes in window.zqBench the frame after each paint that matters: the first with text,
// the logo at rest, the title card, and each key's effect. It also counts the page's timer and
// animation frame callbacks; its own frames go to the browser unwrapped and are not counted.
function instrument() {
  const LOGO = "Tamrel Quonsel Software";
  const TITLE = "The Zephrolanic Quiz MK 2";
  const requestFrame = window.requestAnimationFrame.bind(window);
  const bench = {
    firstText: null, fontAtFirstText: false, rest: null, title: null,
    keys: [], ran: { timeout: 0, interval: 0, frame: 0, paint: 0 },
  };
  window.zqBench = bench;

  const counted = (kind, callback) => typeof callback !== "function" ? callback
    : function (...args) { ++bench.ran[kind]; return callback.apply(this, args); };
  const { setTimeout: timeout, setInterval: interval } = window;
  window.setTimeout = (callback, ...rest) => timeout(counted("timeout", callback), ...rest);
  window.setInterval = (callback, ...rest) => interval(counted("interval", callback), ...rest);
  window.requestAnimationFrame = (callback) => requestFrame(counted("frame", callback));

  // At the animation frame after now, and at a task posted from it (the frame is then done).
  function afterFrame(done) {
    requestFrame(() => {
      const frame = performance.now();
      const channel = new MessageChannel();
      channel.port1.onmessage = () => done(frame, performance.now());
      channel.port2.postMessage(null);
    });
  }

  const rowText = (cells, row) =>
    String.fromCodePoint(...cells.subarray(row * 80, row * 80 + 80).map((cell) => cell & 0x1fffff || 32));
  const shownRows = (rowMask) => [...Array(25).keys()].filter((row) => rowMask & (1 << row));
  const screenFont = () =>
    [...document.fonts].some((face) => face.family.replaceAll('"', "") === "Screen" && face.status === "loaded");

  let sawText = false, resting = false, titleSeen = false, keyDown = null;
  window.addEventListener("keydown", (event) => { keyDown = event.timeStamp; }, { capture: true });

  function firstText(cells, rowMask) {
    if (sawText || !shownRows(rowMask).some((row) => rowText(cells, row).trim() !== "")) return;
    sawText = true;
    afterFrame((frame) => { bench.firstText = frame; bench.fontAtFirstText = screenFont(); });
  }

  // The logo is at rest when its three words are on row 23 with nothing on row 22; the last
  // time it gets there before the title card is the landing.
  function opening(cells) {
    if (titleSeen) return;
    if (rowText(cells, 9).includes(TITLE)) {
      titleSeen = true;
      afterFrame((frame) => { bench.title = frame; });
      return;
    }
    const now = rowText(cells, 22).includes(LOGO) && rowText(cells, 21).trim() === "";
    if (now && !resting) afterFrame((frame) => { bench.rest = frame; });
    resting = now;
  }

  function keyEffect() {
    if (keyDown === null) return;
    const key = keyDown;
    keyDown = null;
    afterFrame((frame, after) => bench.keys.push({ key, frame, after }));
  }

  function watch(page) {
    const paint = page.paint;
    page.paint = function (cells, rowMask) {
      paint.call(this, cells, rowMask);
      ++bench.ran.paint;
      firstText(cells, rowMask);
      opening(cells);
      keyEffect();
    };
    return page;
  }
  let zqPage;
  Object.defineProperty(window, "zqPage", {
    configurable: true, get: () => zqPage, set: (page) => { zqPage = watch(page); },
  });
}

const openPage = (session) => session.newPage("/", { initScripts: [instrument] });

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const percentile = (values, share) =>
  [...values].sort((a, b) => a - b)[Math.ceil(share * values.length) - 1];
const ms = (value) => `${value.toFixed(1)} ms`;
const seconds = (value) => `${(value / 1000).toFixed(3)} s`;
const range = (values) => `${ms(Math.min(...values))} to ${ms(Math.max(...values))}`;

// Each load in a context of its own, as a first visit, watched until the title card.
async function measureOpening(session) {
  const loads = [];
  for (let load = 0; load < LOADS; ++load) {
    const page = await openPage(session);
    await page.waitForFunction(() => window.zqBench.title !== null, null, { timeout: 20000, polling: 100 });
    loads.push(await page.evaluate(() => window.zqBench));
    await page.context().close();
  }
  const first = loads.map((load) => load.firstText);
  const toRest = loads.map((load) => load.rest - load.firstText);
  const toTitle = loads.map((load) => load.title - load.firstText);
  const ratio = (value, draws) => (value / (draws * DRAW_MS)).toFixed(3);
  return [
    [`first logo frame, from navigation start (median of ${LOADS} loads)`, ms(median(first)),
     "within 300 ms"],
    ["  range of those loads", range(first), ""],
    ["  screen font loaded by then", `${loads.filter((load) => load.fontAtFirstText).length} of ${LOADS}`,
     ""],
    ["logo at rest, from its first frame (median)",
     `${seconds(median(toRest))} (x${ratio(median(toRest), DRAWS_TO_REST)})`,
     `${DRAWS_TO_REST} draws x 0.5 ms = ${seconds(DRAWS_TO_REST * DRAW_MS)}`],
    ["title card, from the first logo frame (median)",
     `${seconds(median(toTitle))} (x${ratio(median(toTitle), DRAWS_IN_ALL)})`,
     `${seconds(DRAWS_IN_ALL * DRAW_MS)}, within 3%`],
  ];
}

function measureSize() {
  const folder = path.join(ROOT, "build/web");
  const gzipped = (name) => gzipSync(readFileSync(path.join(folder, name)), { level: 9 }).length;
  const kb = (bytes) => `${(bytes / 1000).toFixed(1)} KB`;
  const rows = PAGE_FILES.map((name) => [name, gzipped(name)]);
  const total = rows.reduce((sum, [, bytes]) => sum + bytes, 0);
  return [
    ...rows.map(([name, bytes]) => [`size gzipped -9: ${name}`, kb(bytes), ""]),
    ["size gzipped -9: the files the page fetches", kb(total), "at most 400 KB"],
    [`  not fetched by the page: ${UNFETCHED_FILE}`, kb(gzipped(UNFETCHED_FILE)), ""],
  ];
}

// How soon headless Chromium starts a frame asked for in an idle page: a display would hold it
// for its next vertical blank, up to a frame later.
function idleFrameDelays(page) {
  return page.evaluate(async ({ count, spacing, frame }) => {
    const delays = [];
    for (let probe = 0; probe < count; ++probe) {
      await new Promise((resolve) => setTimeout(resolve, spacing + Math.random() * frame));
      const asked = performance.now();
      await new Promise((resolve) => requestAnimationFrame(resolve));
      delays.push(performance.now() - asked);
    }
    return delays;
  }, { count: FRAME_PROBES, spacing: KEY_SPACING_MS, frame: FRAME_MS });
}

// Down and Up by turns, so that the bar ends where it began, each in a frame of its own: 50 ms
// apart and a random part of a frame more, so that keys fall at any point of one.
async function measureKeys(page) {
  await sleep(1000);
  const frameDelays = await idleFrameDelays(page);
  await page.evaluate(() => { window.zqBench.keys.length = 0; });
  for (let press = 0; press < KEY_PRESSES; ++press) {
    await page.keyboard.press(press % 2 ? "ArrowUp" : "ArrowDown");
    await sleep(KEY_SPACING_MS + Math.random() * FRAME_MS);
  }
  await page.waitForFunction((count) => window.zqBench.keys.length >= count, KEY_PRESSES);
  const keys = await page.evaluate(() => window.zqBench.keys);
  const toFrame = keys.map((key) => key.frame - key.key);
  const toAfter = keys.map((key) => key.after - key.key);
  const figure = (pick) => `${ms(pick(toFrame))} (${ms(pick(toAfter))} after the frame)`;
  return [
    [`key to frame, median of ${keys.length} Up/Down keys`, figure(median), "within 16.7 ms"],
    ["key to frame, 95th percentile", figure((values) => percentile(values, 0.95)), ""],
    [`  idle page, frame asked for to its start (median, max of ${FRAME_PROBES})`,
     `${ms(median(frameDelays))} (${ms(Math.max(...frameDelays))})`, ""],
  ];
}

const TICKS_PER_SECOND = Number(execFileSync("getconf", ["CLK_TCK"], { encoding: "utf8" }));

// A /proc stat line's fields from the state on (the name before it may hold spaces).
function statFields(file) {
  const stat = readFileSync(file, "utf8");
  return stat.slice(stat.lastIndexOf(")") + 2).split(" ");
}
const cpuMs = (fields) => ((Number(fields[11]) + Number(fields[12])) * 1000) / TICKS_PER_SECOND;

function descendants(root) {
  const parents = [];
  for (const pid of readdirSync("/proc").filter((entry) => /^\d+$/.test(entry))) {
    try {
      parents.push([pid, statFields(`/proc/${pid}/stat`)[1]]);
    } catch {
      // ended while being read
    }
  }
  const found = new Set([String(root)]);
  for (let grew = true; grew;) {
    grew = false;
    for (const [pid, parent] of parents) {
      if (found.has(parent) && !found.has(pid)) {
        found.add(pid);
        grew = true;
      }
    }
  }
  found.delete(String(root));
  return [...found];
}

// CPU time of every Chromium process started from here, and of the threads among them that
// Chromium names for audio, from /proc.
function browserCpu() {
  let all = 0, audio = 0;
  for (const pid of descendants(process.pid)) {
    try {
      all += cpuMs(statFields(`/proc/${pid}/stat`));
      for (const thread of readdirSync(`/proc/${pid}/task`)) {
        const file = `/proc/${pid}/task/${thread}/stat`;
        if (/\(Audio/.test(readFileSync(file, "utf8"))) audio += cpuMs(statFields(file));
      }
    } catch {
      // ended while being read
    }
  }
  return { all, audio };
}

// Over IDLE_MS of waiting: the page's main thread by the DevTools Protocol, the page's own
// callbacks, and the whole browser by /proc.
async function measureIdle(page, client, what, target) {
  await sleep(1000);
  const metrics = async () => Object.fromEntries(
    (await client.send("Performance.getMetrics")).metrics.map(({ name, value }) => [name, value]));
  const ran = () => page.evaluate(() => ({ ...window.zqBench.ran }));
  const ranBefore = await ran();
  const [before, cpuBefore] = [await metrics(), browserCpu()];
  await sleep(IDLE_MS);
  const [after, cpuAfter] = [await metrics(), browserCpu()];
  const ranAfter = await ran();
  const spent = (name) => ms((after[name] - before[name]) * 1000);
  const calls = Object.keys(ranAfter).map((kind) => `${ranAfter[kind] - ranBefore[kind]} ${kind}`);
  return [
    [`CPU waiting ${IDLE_MS / 1000} s ${what}: page tasks (scripts)`,
     `${spent("TaskDuration")} (${spent("ScriptDuration")})`, target],
    ["  the page's callbacks in that time", calls.join(", "), ""],
    ["  all Chromium processes (audio threads)",
     `${ms(cpuAfter.all - cpuBefore.all)} (${ms(cpuAfter.audio - cpuBefore.audio)})`, ""],
  ];
}

// Waits at the colour prompt (before any key, so before any sound), then goes on with "y", a
// key for the information page and a key past it to the first question, where it waits, then
// takes the keys, and waits once more after Enter has shown the answer.
async function measureWaits(session) {
  const page = await openPage(session);
  const client = await page.context().newCDPSession(page);
  await client.send("Performance.enable");
  await waitForText(page, "Do you have a colour monitor? >>", 11, 20000);
  const atPrompt = await measureIdle(page, client, "at the colour prompt, before any key", "0 ms");
  await page.keyboard.press("y");
  await page.keyboard.press("Space");
  await waitForText(page, "...and, for programming advice", 23);
  await page.keyboard.press("n");
  await waitForText(page, "to confirm choice, [X] to exit)");
  // Idle before the keys: their 200 screens leave garbage that the collector takes in the
  // seconds after, which is no part of waiting.
  const atQuestion = await measureIdle(page, client, "at a question, nothing blinking", "0 ms");
  const keys = await measureKeys(page);
  await page.keyboard.press("Enter");
  await page.waitForFunction(() =>
    /Right\.|Wrong\./.test(document.querySelectorAll("#screen > div")[16].textContent));
  const afterReveal = await measureIdle(page, client, "after a reveal (blinking)", "report");
  await client.detach();
  await page.context().close();
  return [...keys, ...atPrompt, ...atQuestion, ...afterReveal];
}

function printTable(rows) {
  const header = ["figure", "measured", "target"];
  const widths = header.map((_, column) => Math.max(...[header, ...rows].map((row) => row[column].length)));
  const line = (row) => row.map((cell, column) => cell.padEnd(widths[column])).join("  ").trimEnd();
  console.log([line(header), line(widths.map((width) => "-".repeat(width))), ...rows.map(line)].join("\n"));
}

const session = await startSession();
try {
  const rows = [...await measureOpening(session), ...measureSize(), ...await measureWaits(session)];
  printTable(rows);
} finally {
  await session.close();
}
