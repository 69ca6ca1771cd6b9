// SPDX-License-Identifier: MIT
// The scheduler's reference table is what ts-fsrs schedules today: regenerated here and compared
// with the committed one, so that the unit test replays ts-fsrs's own numbers.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { FIXTURE, referenceTable } from "../../tools/fsrs_reference.mjs";

test("the committed scheduling table is the one ts-fsrs writes", () => {
  assert.equal(readFileSync(FIXTURE, "utf8"), referenceTable());
});
