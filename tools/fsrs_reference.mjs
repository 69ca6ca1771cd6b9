// SPDX-License-Identifier: MIT
// Writes tests/progress/fsrs_reference.txt: histories of answers scheduled by ts-fsrs with the
// quiz's settings, for the scheduler's unit test to replay. Run from the repository's root:
//   node tools/fsrs_reference.mjs
import { writeFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { createEmptyCard, fsrs, generatorParameters, Rating } from "ts-fsrs";

export const FIXTURE = fileURLToPath(new URL("../tests/progress/fsrs_reference.txt", import.meta.url));

const MINUTE = 60_000;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;

// No learning or relearning steps: every answer goes straight to the review state. Fuzz off.
const scheduler = fsrs(generatorParameters({
  request_retention: 0.9,
  maximum_interval: 36500,
  enable_fuzz: false,
  enable_short_term: true,
  learning_steps: [],
  relearning_steps: [],
}));

const RATINGS = { A: Rating.Again, H: Rating.Hard, G: Rating.Good, E: Rating.Easy };
const UNITS = { m: MINUTE, h: HOUR, d: DAY };

// Each answer is a rating and its time: "+3m" after the previous answer, "due" when the previous
// answer made it due, "due+20d" or "due-2d" late or early.
function timeOf(step, previous) {
  const match = /^(due|)([+-]\d+)?([mhd])?$/.exec(step);
  if (!match) throw new Error(`not a time: ${step}`);
  const [, fromDue, offset = "+0", unit = "d"] = match;
  const base = fromDue ? previous.card.due.getTime() : previous.time;
  return base + Number(offset) * UNITS[unit];
}

const HISTORIES = [
  ["first Good, then Good whenever due until the maximum interval",
   "09:30", ["G", ...Array(13).fill("G@due")]],
  ["first Easy, then Easy whenever due", "09:30", ["E", ...Array(9).fill("E@due")]],
  ["first Again, again a minute later, then Good", "18:00",
   ["A", "A@+1m", "G@+2m", "G@due", "G@due", "A@due", "G@due"]],
  ["lapses after a few right answers", "07:15",
   ["G", "G@due", "G@due", "G@due", "A@due", "G@due", "G@due", "A@due+3d", "A@due", "G@due"]],
  ["same-day repeats within minutes", "12:00",
   ["G", "G@+3m", "A@+5m", "G@+10m", "G@due", "A@+2m", "G@+4m", "G@+2m", "G@due"]],
  ["two answers either side of UTC midnight", "23:55", ["G", "G@+10m", "G@+20m", "G@due"]],
  ["long gaps: a year, ten years, beyond the maximum interval", "10:00",
   ["G", "G@+365d", "G@+3650d", "A@+40000d", "G@+1d", "G@+36600d", "G@+5h"]],
  ["wrong answers years apart, the first of them the first answer", "06:00",
   ["A", "A@+3650d", "A@+3650d", "G@due"]],
  ["early and late answers", "15:45",
   ["G", "G@due", "G@due", "G@due-5d", "G@due-1d", "G@due+20d", "A@due+100d", "G@due-1h",
    "G@due+400d"]],
  ["Hard and Easy among the others", "08:00",
   ["H", "H@due", "E@due", "H@due+5d", "A@due", "E@+1h", "H@due", "E@due-2d"]],
];

function replay([title, clock, steps]) {
  const lines = [`history ${title}`];
  let previous = { time: Date.parse(`2025-03-01T${clock}:00.000Z`) };
  previous.card = createEmptyCard(new Date(previous.time));
  for (const step of steps) {
    const [letter, when] = step.split("@");
    const time = when ? timeOf(when, previous) : previous.time;
    if (time < previous.time) throw new Error(`${title}: ${step} comes before the answer it follows`);
    const { card } = scheduler.next(previous.card, new Date(time), RATINGS[letter]);
    const due = card.due.getTime();
    lines.push(`answer ${time} ${RATINGS[letter]} ${card.stability} ${card.difficulty} ${due} ` +
               `${card.reps} ${card.lapses}`);
    for (const at of [time + HOUR, due, due + (due - time)]) {
      lines.push(`recall ${at} ${scheduler.get_retrievability(card, new Date(at), false)}`);
    }
    previous = { time, card };
  }
  return lines;
}

export function referenceTable() {
  const header = [
    "# Written by tools/fsrs_reference.mjs with ts-fsrs: do not edit by hand.",
    "# history TITLE: the answers that follow start from a question never answered",
    "# answer TIME RATING STABILITY DIFFICULTY DUE REPS LAPSES (times in ms since 1970 UTC,",
    "#   ratings 1 Again to 4 Easy)",
    "# recall TIME RETRIEVABILITY: of the state after the answer above, at that time",
  ];
  return [...header, ...HISTORIES.flatMap(replay)].join("\n") + "\n";
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  writeFileSync(FIXTURE, referenceTable());
}
