// SPDX-License-Identifier: MIT
// The browser's progress store, through the store probe: what it keeps in IndexedDB, what it
// reads back after a reload, the records it cannot use, and a browser that keeps nothing; and
// through the page's game: its answers kept, a review of those due, and a game without storage.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { startSession, screenRows, waitForText, rightOptionOnScreen, throughOpening, waitForQuestion }
  from "./page_harness.mjs";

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
  const page = await session.newPage("/store-probe/", { initScripts: [countStorageNotes] });
  assert.deepEqual(await probeFindings(page), [
    "kept: 1 1", "card A: 3.1415926535897931 6.5 86401000 1000 1 0", "card C: none",
    "since: B 2000 right", "misses: A 1", "schedule: 2", "problem: ",
  ]);
  assert.deepEqual(await storedRecords(page), {
    questions: [question("A"), question("B")],
    answers: [answer(1, "A", 1000, false), answer(2, "B", 2000, true)],
    schedule: [card("A", 1), card("B", 1)],
  });

  // Written by someone else: a schedule with a word for a number, one due beyond any time, one
  // of the right types that the scheduler could not have given, an answer keyed by a number and
  // timed by a word (which IndexedDB sorts after every time).
  await page.evaluate(async () => {
    const db = await new Promise((resolve) => { indexedDB.open("zephrolanic-quiz").onsuccess = (event) => resolve(event.target.result); });
    const transaction = db.transaction(["schedule", "answers"], "readwrite");
    transaction.objectStore("schedule").put({ question_key: "D", stability: "high", difficulty: 5, due: 0,
                                              last_review: 0, reps: 1, lapses: 0 });
    transaction.objectStore("schedule").put({ question_key: "E", stability: 1, difficulty: 5, due: 1e300,
                                              last_review: 0, reps: 1, lapses: 0 });
    transaction.objectStore("schedule").put({ question_key: "F", stability: 1, difficulty: 42, due: 0,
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
  assert.deepEqual(kept.schedule.filter((row) => !["D", "E", "F"].includes(row.question_key)), [card("A", 2), card("B", 2)]);
  // Said once above the screen, though every read after the reload left something out.
  assert.equal(await page.textContent("#kept"), "Records in the browser's storage that the quiz cannot use were left out.");
  assert.equal(await page.evaluate(() => window.zqStorageNotes), 1);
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

const DAY = 86400000;
const PLAYED_AT = Date.UTC(2027, 0, 4, 12, 0);

// The question on the screen answered, right or wrong (its first option is never right), and
// its verdict awaited; then the key that goes on. Its text and the option chosen come back.
async function answerQuestion(page, right) {
  const chosen = right ? await rightOptionOnScreen(page) : 1;
  await page.keyboard.press(String(chosen));
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => /^(Right|Wrong)\./.test(
    document.querySelectorAll("#screen > div")[16]?.textContent.trim() ?? ""), null, { polling: 20 });
  const question = (await screenRows(page)).slice(0, 9).join(" ").replace(/\s+/g, " ").trim();
  await page.keyboard.press(" ");
  return { question, chosen };
}

async function toTheEnd(page) {
  await waitForText(page, "Your Score", 9);
  await page.keyboard.press(" ");
  await page.waitForFunction(() => document.getElementById("note").textContent.startsWith("The quiz is over"));
}

// The Review button, reached and pressed from the keyboard.
async function pressReview(page) {
  await page.focus("#review");
  await Promise.all([page.waitForURL(/[?&]review=1/), page.keyboard.press("Enter")]);
}

const dueText = (time) => new Date(time).toISOString().replace(/^(\d+-\d+-\d+)T(\d+:\d+).*/, "$1 at $2");

test("a game's answers are kept in IndexedDB and stay over a reload; Review asks the one due again, then says when the next is due, and a key plays a game", async () => {
  const page = await session.newPage("/?questions=files/two_questions.txt",
                                     { contextOptions: { timezoneId: "UTC" } });
  await page.clock.setFixedTime(PLAYED_AT);
  await page.reload();
  await throughOpening(page);
  const missed = await answerQuestion(page, false);
  await waitForQuestion(page);
  const known = await answerQuestion(page, true);
  await toTheEnd(page);

  const kept = await storedRecords(page);
  assert.deepEqual(kept.answers.map(({ chosen_option, right, answered_at }) => [chosen_option, right, answered_at]),
                   [[1, false, PLAYED_AT], [known.chosen, true, PLAYED_AT]]);
  for (const mark of kept.answers) assert.ok(mark.seconds_taken > 0 && mark.seconds_taken < 60, String(mark.seconds_taken));
  const [missedKey, knownKey] = kept.answers.map((mark) => mark.question_key);
  const questionOf = (key) => kept.questions.find((row) => row.key === key);
  assert.equal(questionOf(missedKey).text, missed.question);
  assert.equal(questionOf(knownKey).text, known.question);
  assert.deepEqual(kept.questions.map((row) => [row.options.length, row.right_option]).sort(), [[3, 2], [3, 3]]);
  const cardOf = (key) => kept.schedule.find((row) => row.question_key === key);
  for (const key of [missedKey, knownKey]) {
    const card = cardOf(key);
    assert.equal(card.last_review, PLAYED_AT);
    assert.ok(Number.isInteger((card.due - PLAYED_AT) / DAY) && card.due > PLAYED_AT, JSON.stringify(card));
    assert.deepEqual([card.reps, card.lapses], [1, 0]);
  }
  assert.ok(cardOf(missedKey).due < cardOf(knownKey).due);
  await page.reload();
  await waitForText(page, "Do you have a colour monitor? >>", 11, 15000);
  assert.deepEqual(await storedRecords(page), kept);

  // Once the missed question is due and the other not yet, a review asks it alone.
  const reviewAt = cardOf(missedKey).due + 60000;
  await page.clock.setFixedTime(reviewAt);
  await pressReview(page);
  assert.match(page.url(), /\?questions=files\/two_questions\.txt&review=1$/);
  await waitForText(page, "Do you have a colour monitor? >>", 11, 15000);
  await page.keyboard.press("y");
  await page.keyboard.press(" ");
  await waitForText(page, "This review: 1 due again and 0 new, of its 2 questions");
  await page.keyboard.press("n");
  await waitForQuestion(page);
  assert.equal((await answerQuestion(page, true)).question, missed.question);
  await toTheEnd(page);
  const reviewed = await storedRecords(page);
  assert.deepEqual(reviewed.answers.slice(2).map(({ question_key, right, answered_at }) => [question_key, right, answered_at]),
                   [[missedKey, true, reviewAt]]);
  const nextDue = Math.min(...reviewed.schedule.map((card) => card.due));
  assert.ok(nextDue > reviewAt);

  await pressReview(page);
  await page.waitForFunction(() => document.getElementById("note").textContent.startsWith("No question"));
  const said = `No question is due for review and none is new: the next is due on ${dueText(nextDue)}.`;
  assert.equal(await page.textContent("#note"), `${said} Press any key to play a game instead.`);
  assert.ok((await screenRows(page)).every((row) => row === ""));
  await Promise.all([page.waitForURL(session.base + "/?questions=files/two_questions.txt"), page.keyboard.press(" ")]);
  await waitForText(page, "Do you have a colour monitor? >>", 11, 15000);
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

test("without IndexedDB the game plays to its end, and the page says once that its answers are not kept", async () => {
  const refuse = () => {
    IDBFactory.prototype.open = () => { throw new DOMException("storage is turned off for this site", "SecurityError"); };
  };
  const page = await session.newPage("/?questions=files/two_questions.txt", { initScripts: [countStorageNotes, refuse] });
  await throughOpening(page);
  await answerQuestion(page, false);
  await waitForQuestion(page);
  await answerQuestion(page, true);
  await toTheEnd(page);
  assert.equal(await page.textContent("#kept"), "Answers are not being kept in this browser: the browser's storage " +
               "(IndexedDB) cannot keep them: SecurityError: storage is turned off for this site.");
  assert.equal(await page.evaluate(() => window.zqStorageNotes), 1);
  assert.deepEqual(page.problems, []);
  await page.context().close();
});
