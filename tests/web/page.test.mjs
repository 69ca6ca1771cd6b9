// SPDX-License-Identifier: MIT
// The page around the game: every file it asks for is there, its content policy allows only
// its own site and no inline code, its file picker's types, and what it says when its program
// cannot be loaded or JavaScript is off.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { ROOT, startSession, waitForText } from "./page_harness.mjs";

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

// Every breach of the page's content policy, by its directive and what it stopped.
function recordViolations() {
  window.zqViolations = [];
  document.addEventListener("securitypolicyviolation",
                            (event) => window.zqViolations.push(`${event.violatedDirective} ${event.blockedURI}`));
}

test("a load and a game's start ask only for files that are there, breach no rule of the page's policy, and the picker offers each format's endings", async () => {
  session.answered.length = 0;
  const page = await session.newPage("/?questions=files/two_questions.txt", { initScripts: [recordViolations] });
  await waitForText(page, "Do you have a colour monitor? >>", 11, 15000);
  await page.keyboard.press("y");
  await waitForText(page, ">>y", 11);
  await page.waitForFunction(() => document.fonts.status === "loaded");
  assert.deepEqual(session.answered.filter(([, status]) => status !== 200), [], "requests not answered");
  const icon = await page.getAttribute("link[rel=icon]", "href");
  const asked = session.answered.map(([address]) => address);
  for (const file of ["/page.css", "/page.js", "/zephrolanic-quiz.wasm", "/files/two_questions.txt",
                      "/DejaVuSansMono-cp437.woff2", "/" + icon]) {
    assert.ok(asked.includes(file), `${file} among ${asked}`);
  }
  assert.deepEqual(await page.evaluate(() => window.zqViolations), []);
  const accepted = (await page.getAttribute("#file", "accept")).split(",");
  for (const type of [".md", ".txt", ".gift", ".aiken"]) assert.ok(accepted.includes(type), type);
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

test("the page's policy refuses inline code and everything from another site", async () => {
  const page = await session.newPage("/", { initScripts: [recordViolations] });
  const other = "http://127.0.0.2:9/";
  const inlineRan = await page.evaluate(async (address) => {
    const script = document.createElement("script");
    script.textContent = "window.zqInline = true;";
    document.body.append(script);
    const style = document.createElement("style");
    style.textContent = "body { color: red; }";
    document.head.append(style);
    const image = new Image();
    image.src = address + "picture.png";
    await fetch(address + "questions.txt").catch(() => {});
    await new Promise((resolve) => setTimeout(resolve, 200));  // the violations' events come after
    return window.zqInline === true;
  }, other);
  assert.equal(inlineRan, false);
  const violations = (await page.evaluate(() => window.zqViolations)).sort();
  assert.deepEqual(violations, [`connect-src ${other}questions.txt`, `img-src ${other}picture.png`,
                                "script-src-elem inline", "style-src-elem inline"]);
  await page.context().close();
});

// A file of the built page answered as missing, cut off halfway, or damaged.
function missing(name) {
  return [name + " missing", "**/" + name, (route) => route.fulfill({ status: 404, body: "not found" })];
}
function changed(name, how, change) {
  return [`${name} ${how}`, "**/" + name, async (route) => {
    const bytes = await readFile(path.join(ROOT, "build/web", name));
    await route.fulfill({ contentType: name.endsWith(".js") ? "text/javascript" : "application/wasm",
                          body: change(bytes) });
  }];
}
const cutShort = (name) => changed(name, "cut short", (bytes) => bytes.subarray(0, bytes.length >> 1));
const damaged = (name) => changed(name, "damaged", (bytes) => Buffer.concat([Buffer.from("}{"), bytes]));

test("a program that cannot be loaded is said to be so in the screen's place, and a page without JavaScript says what it needs", async () => {
  const CANNOT_LOAD = "error: cannot load the quiz's program";
  const CANNOT_RUN = "zephrolanic-quiz.js: error: cannot run the quiz's program: the file came cut short or damaged";
  const cases = [
    [missing("zephrolanic-quiz.wasm"), `zephrolanic-quiz.wasm: ${CANNOT_LOAD}: both async and sync fetching of the wasm failed`],
    [cutShort("zephrolanic-quiz.wasm"), `zephrolanic-quiz.wasm: ${CANNOT_LOAD}: CompileError: `],
    [missing("zephrolanic-quiz.js"), `zephrolanic-quiz.js: ${CANNOT_LOAD}`],
    [cutShort("zephrolanic-quiz.js"), CANNOT_RUN],
    [damaged("zephrolanic-quiz.js"), CANNOT_RUN],
  ];
  for (const [[what, pattern, handler], message] of cases) {
    const page = await session.newPage("/", { routes: [[pattern, handler]] });
    await page.waitForSelector("#errors:not([hidden])", { timeout: 10000 });
    const shown = await page.textContent("#errors");
    assert.ok(shown.startsWith(message), `${what}: ${shown}`);
    assert.equal(await page.isHidden("#screen"), true, what);
    await page.context().close();
  }

  const page = await session.newPage("/", { contextOptions: { javaScriptEnabled: false } });
  assert.equal(await page.isVisible(".no-script"), true);
  assert.match(await page.innerText(".no-script"), /it needs JavaScript/);
  await page.context().close();
});
