// SPDX-License-Identifier: MIT
// The browser's progress store, through the store probe: what it keeps in IndexedDB, what it
// reads back after a reload, the records it cannot use, and a browser that keeps nothing.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { startSession, screenRows, waitForText } from "./page_harness.mjs";

let session;
before(async () => { session = await startSession(); });
after(async () => { await session.close(); });

// What the probe read back, once it is done: the rows it wrote, and the store's problem last.
async function probeFindings(page) {
  await waitForText(page, "done", 0, 15000);
  const rows = (await screenRows(page)).filter((row) => row !== "" && row !== "done");
  return [...rows, "problem: " + await page.textContent("#warnings")];
}

// Every record of the store's object stores, as the page's own IndexedDB holds them.
function storedRecords(page) {
  return page.evaluate(async () => {
    const settled = (request) => new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    const db = await settled(indexedDB.open("zephrolanic-quiz"));
    const records = {};
    for (const name of ["questions", "answers", "schedule"]) {
      records[name] = await settled(db.transaction(name).objectStore(name).getAll());
    }
    db.close();
    return records;
  });
}

const question = (key) => ({ key, text: `Which é is ${key}?`, options: ["one", "two ✈", "three"], right_option: 2 });
const answer = (id, key, at, right) => ({ id, question_key: key, answered_at: at, chosen_option: right ? 2 : 3, right,
                                          seconds_taken: 1.25 });
const card = (key, runs) => ({ question_key: key, stability: Math.PI * runs, difficulty: 6.5,
                               due: (2 * runs - 1) * 1000 + 86400000, last_review: (2 * runs - 1) * 1000,
                               reps: runs, lapses: runs - 1 });

test("each answer is kept with its question and its schedule, read back after a reload, and a record the quiz cannot use is left out and said to be", async () => {
  const page = await session.newPage("/store-probe/");
  assert.deepEqual(await probeFindings(page), [
    "kept: 1 1", "card A: 3.1415926535897931 6.5 86401000 1000 1 0", "card C: none",
    "since: B 2000 right", "misses: A 1", "schedule: 2", "problem: ",
  ]);
  assert.deepEqual(await storedRecords(page), {
    questions: [question("A"), question("B")],
    answers: [answer(1, "A", 1000, false), answer(2, "B", 2000, true)],
    schedule: [card("A", 1), card("B", 1)],
  });

  // Written by someone else: a schedule with a word for a number, one due beyond any time, an
  // answer keyed by a number and timed by a word (which IndexedDB sorts after every time).
  await page.evaluate(async () => {
    const db = await new Promise((resolve) => { indexedDB.open("zephrolanic-quiz").onsuccess = (event) => resolve(event.target.result); });
    const transaction = db.transaction(["schedule", "answers"], "readwrite");
    transaction.objectStore("schedule").put({ question_key: "D", stability: "high", difficulty: 5, due: 0,
                                              last_review: 0, reps: 1, lapses: 0 });
    transaction.objectStore("schedule").put({ question_key: "E", stability: 1, difficulty: 5, due: 1e300,
                                              last_review: 0, reps: 1, lapses: 0 });
    transaction.objectStore("answers").add({ question_key: 7, answered_at: "soon", right: "yes" });
    await new Promise((resolve) => { transaction.oncomplete = resolve; });
    db.close();
  });
  await page.reload();
  assert.deepEqual(await probeFindings(page), [
    "kept: 1 1", "card A: 6.2831853071795862 6.5 86403000 3000 2 1", "card C: none",
    "since: B 4000 right", "misses: A 2", "schedule: 2",
    "problem: records in the browser's storage that the quiz cannot use were left out",
  ]);
  const kept = await storedRecords(page);
  assert.deepEqual(kept.answers.filter((mark) => typeof mark.question_key === "string"),
                   [answer(1, "A", 1000, false), answer(2, "B", 2000, true),
                    answer(4, "A", 3000, false), answer(5, "B", 4000, true)]);
  assert.deepEqual(kept.schedule.filter((row) => !["D", "E"].includes(row.question_key)), [card("A", 2), card("B", 2)]);
  assert.equal(await page.textContent("#kept"), "");
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

// Counts each change of what the page says about the answers' keeping.
function countStorageNotes() {
  window.zqStorageNotes = 0;
  addEventListener("DOMContentLoaded", () => {
    new MutationObserver(() => { ++window.zqStorageNotes; })
      .observe(document.getElementById("kept"), { childList: true, characterData: true, subtree: true });
  });
}

test("a browser that keeps nothing, from the start or when an answer comes, keeps no part of it, and the page says why once while the program goes on", async () => {
  const NOT_KEPT = "the browser's storage (IndexedDB) cannot keep them: ";
  const cases = [
    ["no IndexedDB", () => { delete window.indexedDB; }, "this browser has none", false],
    ["IndexedDB refused", () => {
      IDBFactory.prototype.open = () => { throw new DOMException("storage is turned off for this site", "SecurityError"); };
    }, "SecurityError: storage is turned off for this site", false],
    ["no room for an answer", () => {
      IDBObjectStore.prototype.add = () => { throw new DOMException("the disk is full", "QuotaExceededError"); };
    }, "this browser has no more room for them", true],
  ];
  for (const [what, refuse, why, opens] of cases) {
    const page = await session.newPage("/store-probe/", { initScripts: [countStorageNotes, refuse] });
    assert.deepEqual(await probeFindings(page), [
      "kept: 0 0", "card A: none", "card C: none", "schedule: 0", `problem: ${NOT_KEPT}${why}`,
    ], what);
    assert.equal(await page.textContent("#kept"), `Answers are not being kept in this browser: ${NOT_KEPT}${why}.`, what);
    assert.equal(await page.evaluate(() => window.zqStorageNotes), 1, what);
    if (opens) assert.deepEqual(await storedRecords(page), { questions: [], answers: [], schedule: [] }, what);
    assert.deepEqual(page.problems, [], what);
    await page.context().close();
  }
});
