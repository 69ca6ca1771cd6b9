// SPDX-License-Identifier: MIT
// The page's keys, read back through the key probe: each browser key becomes the PC key text
// the terminal program gets for it, keys typed ahead wait in order, and a key the PC did not
// have is still a key.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { startSession, screenRows, waitForText, pressCharacter } from "./page_harness.mjs";

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

// [what Playwright presses, the hexadecimal codes of the key text the probe shows]
const KEYS = [
  ["ArrowUp", "00 48"], ["ArrowDown", "00 50"], ["ArrowLeft", "00 4B"], ["ArrowRight", "00 4D"],
  ["Home", "00 47"], ["End", "00 4F"], ["PageUp", "00 49"], ["PageDown", "00 51"],
  ["Insert", "00 52"], ["Delete", "00 53"],
  ["F1", "00 3B"], ["F2", "00 3C"], ["F5", "00 3F"], ["F9", "00 43"], ["F10", "00 44"],
  ["Enter", "0D"], ["Escape", "1B"], ["Backspace", "08"],
  ["1", "31"], ["5", "35"], ["x", "78"], ["Shift+X", "58"], ["y", "79"], [" ", "20"],
  ["Control+ArrowLeft", "00 73"], ["Control+ArrowRight", "00 74"], ["Control+Home", "00 77"],
  ["Control+End", "00 75"], ["Control+PageUp", "00 84"], ["Control+PageDown", "00 76"],
  ["é", "82"], ["ß", "E1"], ["€", "00 00"], ["😀", "00 00"],
];

// The probe shows 'ready' on row 1 and each key on the next row; the 24th would scroll the screen, so a page takes 23.
async function probeKeys(presses) {
  const page = await session.newPage("/probe/");
  await waitForText(page, "ready", 1);
  for (const [index, key] of presses.entries()) {
    // Characters beyond a US keyboard come from a keyboard that has them.
    if ([...key].length === 1 && key > "~") await pressCharacter(page, key);
    else await page.keyboard.press(key);
    await page.waitForFunction((row) => document.querySelectorAll("#screen > div")[row].textContent.trim() !== "",
                               index + 1, { polling: 10 });
  }
  const rows = await screenRows(page);
  assert.deepEqual(page.problems, []);
  await page.context().close();
  return rows.slice(1, presses.length + 1);
}

test("every browser key in the table gives the PC's key text", async () => {
  for (let first = 0; first < KEYS.length; first += 23) {
    const chunk = KEYS.slice(first, first + 23);
    const shown = await probeKeys(chunk.map(([key]) => key));
    assert.deepEqual(shown, chunk.map(([, codes]) => codes),
                     `keys ${chunk.map(([key]) => key).join(", ")}`);
  }
});

test("the browser keeps its own keys: modifiers alone, shortcuts, F11, F12, Tab and Enter on a button", async () => {
  const page = await session.newPage("/probe/");
  await waitForText(page, "ready", 1);
  for (const key of ["Shift", "Control", "Alt", "CapsLock", "Control+c", "Control+r", "Alt+x", "F11", "F12"]) {
    await page.keyboard.press(key);
  }
  await page.keyboard.press("Tab");
  assert.equal(await page.evaluate(() => document.activeElement.id), "any-key");
  await page.keyboard.press("a");        // still the quiz's, with the focus on a button
  await page.keyboard.press("Enter");    // the button's: its key, which matches no command
  await page.keyboard.press("Enter");    // the quiz's again, the button having let go
  await waitForText(page, "0D", 4);
  await page.waitForTimeout(400);  // longer than the probe's busy spell: nothing else comes
  assert.deepEqual((await screenRows(page)).slice(1, 5), ["61", "00 00", "0D", ""]);
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

test("keys typed while the program is busy wait in the order they were typed", async () => {
  const page = await session.newPage("/probe/");
  await waitForText(page, "ready", 1);
  // The probe is busy for 150 ms after each key; these come all at once.
  await page.keyboard.type("quizX15");
  await waitForText(page, "35", 8, 5000);
  assert.deepEqual((await screenRows(page)).slice(1, 8),
                   ["71", "75", "69", "7A", "58", "31", "35"]);
  await page.context().close();
});
