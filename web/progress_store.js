// SPDX-License-Identifier: MIT
// The browser's side of the quiz's progress store (indexeddb_progress_store.cpp): the player's
// answers kept in this browser's IndexedDB, an object store for each table of the terminal's
// database, with the same fields. The program waits on each call; a call that fails says why.
"use strict";
(() => {
  const NAME = "zephrolanic-quiz", VERSION = 1;
  const QUESTIONS = "questions", ANSWERS = "answers", SCHEDULE = "schedule";
  const CARD_FIELDS = ["stability", "difficulty", "due", "last_review", "reps", "lapses"];
  const encoder = new TextEncoder(), decoder = new TextDecoder();

  class StoreError extends Error {}

  function described(error) {
    if (error instanceof StoreError) return error.message;
    if (error?.name === "VersionError") return "a newer version of the quiz keeps them in a form this one does not know";
    if (error?.name === "QuotaExceededError") return "this browser has no more room for them";
    const name = error?.name && error.name !== "Error" ? error.name + ": " : "";
    return name + (error?.message || String(error));
  }

  function settled(request) {
    return new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }
  function committed(transaction) {
    return new Promise((resolve, reject) => {
      transaction.oncomplete = () => resolve();
      transaction.onerror = () => reject(transaction.error);
      transaction.onabort = () => reject(transaction.error ?? new StoreError("the browser gave up keeping it"));
    });
  }

  function create(database) {
    const have = database.objectStoreNames;
    if (!have.contains(QUESTIONS)) database.createObjectStore(QUESTIONS, { keyPath: "key" });
    if (!have.contains(ANSWERS)) {
      const answers = database.createObjectStore(ANSWERS, { keyPath: "id", autoIncrement: true });
      answers.createIndex("answered_at", "answered_at");
    }
    if (!have.contains(SCHEDULE)) database.createObjectStore(SCHEDULE, { keyPath: "question_key" });
  }

  // Opened once, at the first call; a browser that refuses (a private window, storage turned
  // off, IndexedDB missing) refuses every call after it for the same reason.
  let opened = null;
  function database() {
    opened ??= new Promise((resolve, reject) => {
      if (typeof indexedDB === "undefined") throw new StoreError("this browser has none");
      const request = indexedDB.open(NAME, VERSION);
      request.onupgradeneeded = () => create(request.result);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
      // Waiting would hold the game until the other tab closes.
      request.onblocked = () => reject(new StoreError("another tab of the quiz keeps an older form of them open"));
    });
    return opened;
  }

  // The last call's rows for the program to copy, each a question's key (as UTF-8, encoded once
  // though the program asks for its size and then its bytes) and numbers; and why
  // the last call that failed did.
  let rows = [];
  let problem = "";
  // What the program can take: times in whole milliseconds, counts that fit its integers.
  const isNumber = Number.isFinite;
  const LAST_TIME = Date.UTC(9999, 11, 31, 23, 59, 59, 999);
  const isTime = (value) => Number.isInteger(value) && value >= 0 && value <= LAST_TIME;
  const isCount = (value) => Number.isInteger(value) && value >= 0 && value <= 0x7fffffff;
  // A record another program or an older page wrote, with values the quiz cannot use, is left
  // out, and the program is told.
  let ignoredAny = false;
  function usable(record, check) {
    const ok = record !== null && typeof record === "object" && typeof record.question_key === "string" && check(record);
    ignoredAny ||= !ok;
    return ok;
  }
  const usableCard = (record) => usable(record, (card) =>
    isNumber(card.stability) && isNumber(card.difficulty) && isTime(card.due) && isTime(card.last_review) &&
    isCount(card.reps) && isCount(card.lapses));
  const cardRow = (card) => [encoder.encode(card.question_key), CARD_FIELDS.map((field) => card[field])];

  async function call(work) {
    rows = [];
    try {
      return await work(await database());
    } catch (error) {
      problem = described(error);
      return -1;
    }
  }
  const readOnly = (db, name) => db.transaction(name, "readonly").objectStore(name);

  window.zqProgressStore = {
    // Each call's result: a count of rows (or 1 for done, 0 for nothing), -1 on failure.
    card: (key) => call(async (db) => {
      const card = await settled(readOnly(db, SCHEDULE).get(key));
      if (card === undefined || !usableCard(card)) return 0;
      rows = [cardRow(card)];
      return 1;
    }),
    schedule: () => call(async (db) => {
      rows = (await settled(readOnly(db, SCHEDULE).getAll())).filter(usableCard).map(cardRow);
      return rows.length;
    }),
    answersSince: (since) => call(async (db) => {
      const range = IDBKeyRange.lowerBound(since);
      const answers = await settled(readOnly(db, ANSWERS).index("answered_at").getAll(range));
      rows = answers.filter((mark) => usable(mark, () => isTime(mark.answered_at) && typeof mark.right === "boolean"))
        .map((mark) => [encoder.encode(mark.question_key), [mark.answered_at, mark.right ? 1 : 0]]);
      return rows.length;
    }),
    missCounts: () => call(async (db) => {
      const misses = new Map();
      for (const mark of await settled(readOnly(db, ANSWERS).getAll())) {
        if (usable(mark, () => typeof mark.right === "boolean") && !mark.right) {
          misses.set(mark.question_key, (misses.get(mark.question_key) ?? 0) + 1);
        }
      }
      rows = [...misses].map(([key, count]) => [encoder.encode(key), [count]]);
      return rows.length;
    }),
    // The answer, its question and the question's schedule after it, in one transaction.
    record: (question, answer, card) => call(async (db) => {
      const transaction = db.transaction([ANSWERS, SCHEDULE, QUESTIONS], "readwrite");
      const done = committed(transaction);
      try {
        transaction.objectStore(QUESTIONS).put(question);
        transaction.objectStore(ANSWERS).add(answer);
        transaction.objectStore(SCHEDULE).put(card);
      } catch (error) {
        // Nothing of a refused answer is kept, not even the part asked for before it.
        done.catch(() => {});
        transaction.abort();
        throw error;
      }
      await done;
      return 1;
    }),
    cardFields: CARD_FIELDS,
    rowKey: (at) => rows[at][0],
    rowNumbers: (at) => rows[at][1],
    problem: () => encoder.encode(problem),
    ignoredAny: () => ignoredAny,
    text: (bytes) => decoder.decode(bytes),
  };
})();
