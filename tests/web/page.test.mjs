// SPDX-License-Identifier: MIT
// The page around the game: what it says when its program cannot be loaded or JavaScript is off.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { ROOT, startSession } from "./page_harness.mjs";

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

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
