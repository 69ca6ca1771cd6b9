// SPDX-License-Identifier: MIT
// axe-core's rules on every screen of the page: nothing is found but the contrast of the
// screen's random colours, and without colours not even that.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import path from "node:path";
import { ROOT, startSession, waitForText } from "./page_harness.mjs";

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

const AXE = path.join(ROOT, "node_modules/axe-core/axe.min.js");

// axe-core's findings, each as its rule and the elements it names. The page's policy refuses
// inline scripts, and axe comes as one, so these pages are opened without the policy.
async function findings(page) {
  if (!(await page.evaluate(() => "axe" in window))) await page.addScriptTag({ path: AXE });
  return page.evaluate(async () => {
    const { violations } = await window.axe.run(document);
    return violations.map((rule) => ({
      rule: rule.id,
      inScreen: rule.nodes.every((node) =>
        document.querySelector(node.target[0])?.closest("#screen") !== null),
      targets: rule.nodes.map((node) => node.target.join(" ")),
    }));
  });
}

// Only the screen's colours may be hard to read, and only with `colours` on.
async function expectOnlyTheScreensColours(page, screen, colours) {
  const found = await findings(page);
  const allowed = (finding) => colours && finding.rule === "color-contrast" && finding.inScreen;
  assert.deepEqual(found.filter((finding) => !allowed(finding)), [], screen);
}

// With less motion the logo holds still for its bounce's time, long enough for axe, which
// cannot name an element that a frame has replaced as it runs.
function openWithoutPolicy(address) {
  return session.newPage(address, { contextOptions: { bypassCSP: true, reducedMotion: "reduce" } });
}

async function waitForVerdict(page) {
  await page.waitForFunction(() => /^(Right|Wrong)\.$/.test(
    document.querySelectorAll("#screen > div")[16]?.textContent.trim() ?? ""), null, { polling: 20 });
}

test("axe-core finds nothing on any screen but the contrast of the random colours, and with N at the colour prompt nothing at all", async () => {
  for (const colours of [true, false]) {
    const page = await openWithoutPolicy("/?questions=files/two_questions.txt");
    // The opening and the information page have their random colours whatever the answer.
    const check = (screen, coloured = colours) =>
      expectOnlyTheScreensColours(page, `${screen}, colours ${colours}`, coloured);
    await waitForText(page, "Tamrel Quonsel Software", 23, 15000);
    await check("the logo", true);
    await waitForText(page, "The Zephrolanic Quiz MK 2", 10, 15000);
    await check("the title card", true);
    await waitForText(page, "Do you have a colour monitor? >>", 11, 15000);
    await check("the colour prompt", true);
    await page.keyboard.press(colours ? "y" : "n");
    await page.keyboard.press(" ");
    await waitForText(page, "Any key brings the first question", 23);
    await check("the information page", true);
    await page.keyboard.press(" ");
    await waitForText(page, "┌", 10);
    await check("a question");
    await page.keyboard.press("Enter");
    await waitForVerdict(page);
    await check("the reveal");
    await page.keyboard.press("x");
    await waitForText(page, "Your Score", 9);
    await check("the score");
    assert.deepEqual(page.problems, []);
    await page.context().close();
  }
  const report = await openWithoutPolicy("/?questions=files/no_right_option.txt");
  await report.waitForSelector("#errors:not([hidden])");
  await expectOnlyTheScreensColours(report, "a file's report", false);
  await report.context().close();
});
