// SPDX-License-Identifier: MIT
// The browser tests' side of the page: a plain static server on 127.0.0.1 for the built page,
// the key and store probes and the tests' question files, and Debian's Chromium driven by
// playwright-core.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { accessSync, constants } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const ROWS = 25;

// What each address begins with, and the folder it is served from.
const FOLDERS = [
  ["/probe/", path.join(ROOT, "build/web-build/key-probe")],
  ["/store-probe/", path.join(ROOT, "build/web-build/store-probe")],
  ["/files/", path.join(ROOT, "tests/web/files")],
  ["/", path.join(ROOT, "build/web")],
];

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".css": "text/css",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".woff2": "font/woff2",
  ".txt": "text/plain; charset=utf-8",
  ".svg": "image/svg+xml",
};

async function answer(request, response, answered) {
  const address = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
  const [prefix, folder] = FOLDERS.find(([start]) => address.startsWith(start));
  let file = path.join(folder, address.slice(prefix.length));
  if (!file.startsWith(folder + path.sep) && file !== folder) {
    answered.push([address, 403]);
    response.writeHead(403).end();
    return;
  }
  try {
    if ((await stat(file)).isDirectory()) file = path.join(file, "index.html");
    const body = await readFile(file);
    answered.push([address, 200]);
    response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] ?? "application/octet-stream" });
    response.end(body);
  } catch {
    answered.push([address, 404]);
    response.writeHead(404, { "Content-Type": "text/plain" }).end("not found");
  }
}

// `answered` lists each request's address and status, in the order they came.
export function serve() {
  return new Promise((resolve) => {
    const answered = [];
    const server = createServer((request, response) => {
      answer(request, response, answered).catch(() => response.destroy());
    });
    server.listen(0, "127.0.0.1", () => {
      resolve({ server, answered, base: `http://127.0.0.1:${server.address().port}` });
    });
  });
}

// ZQ_CHROMIUM, else the first of the usual names on PATH.
export function findChromium() {
  if (process.env.ZQ_CHROMIUM) return process.env.ZQ_CHROMIUM;
  for (const folder of (process.env.PATH ?? "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
      const candidate = path.join(folder, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Error("no Chromium on PATH: install Debian's chromium or set ZQ_CHROMIUM");
}

// Headless Chromium, its sandbox on unless we are root (where it cannot start with one). The
// closed network here refuses Chromium's own connections, so they are turned off.
export function launchBrowser() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    chromiumSandbox: process.getuid?.() !== 0,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
  });
}

// A browser and a server for one test file; close() ends both.
export async function startSession() {
  const { server, answered, base } = await serve();
  const browser = await launchBrowser();
  return {
    base,
    browser,
    answered,
    // A page of its own context at `address`; `initScripts` run in it before the page's own,
    // and `routes` ([address pattern, handler]) answer in the server's place.
    async newPage(address, { contextOptions = {}, initScripts = [], routes = [] } = {}) {
      const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, ...contextOptions });
      for (const script of initScripts) await context.addInitScript(script);
      for (const [pattern, handler] of routes) await context.route(pattern, handler);
      const page = await context.newPage();
      const problems = [];
      page.on("pageerror", (error) => problems.push(error.message));
      page.problems = problems;
      await page.goto(base + address);
      return page;
    },
    async close() {
      await browser.close();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

// The screen's 25 rows as the page shows them, trailing blanks dropped.
export function screenRows(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll("#screen > div")].map((row) => row.textContent.trimEnd()));
}

export async function screenShows(page, text) {
  return (await screenRows(page)).some((row) => row.includes(text));
}

// Waits until `text` is on row `row` (1 to 25), or anywhere with no row.
export async function waitForText(page, text, row = 0, timeout = 10000) {
  await page.waitForFunction(([wanted, at]) => {
    const rows = [...document.querySelectorAll("#screen > div")].map((line) => line.textContent);
    return at > 0 ? rows[at - 1]?.includes(wanted) : rows.some((line) => line.includes(wanted));
  }, [text, row], { timeout, polling: 20 });
}

// A key that types `character` on a keyboard that has it (an é on a French one, say). Playwright
// presses only the keys of a US keyboard, so this goes to Chromium's input directly.
export async function pressCharacter(page, character) {
  const client = await page.context().newCDPSession(page);
  for (const type of ["keyDown", "keyUp"]) {
    await client.send("Input.dispatchKeyEvent",
                      { type, key: character, text: type === "keyDown" ? character : undefined });
  }
  await client.detach();
}

// The two questions of files/two_questions.txt, known by a word of each, and their right options.
const RIGHT_OPTION = { "air at sea level": 2, "biplane": 3 };
export async function rightOptionOnScreen(page) {
  const question = (await screenRows(page)).slice(0, 9).join(" ");
  const [, option] = Object.entries(RIGHT_OPTION).find(([words]) => question.includes(words));
  return option;
}

// The colour prompt answered (and its answer let go with a key), the information page passed.
export async function throughOpening(page, press = (key) => page.keyboard.press(key)) {
  await waitForText(page, "Do you have a colour monitor? >>", 11, 15000);
  await press("y");
  await press(" ");
  // Row 23 ends the information page, of the quiz's own set or of a player's.
  await page.waitForFunction(() => {
    const last = document.querySelectorAll("#screen > div")[22]?.textContent ?? "";
    return /^(\.\.\.and, for programming advice|Any key brings the first question)/.test(last);
  }, null, { polling: 20 });
  await press("n");
  await waitForQuestion(page);
}

// A question shown and not yet answered: its box's top on row 10, no verdict on row 17.
export async function waitForQuestion(page) {
  await page.waitForFunction(() => {
    const rows = [...document.querySelectorAll("#screen > div")].map((row) => row.textContent);
    return rows[9].includes("┌") && rows[16].trim() === "";
  }, null, { timeout: 10000, polling: 20 });
}
