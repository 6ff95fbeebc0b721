// The page under a fast, careless hand: random sequences of what people do
// (fast-check's model-based runs), each action after a random pause, the
// page checked against what a person expects whenever the person paused
// (one who acts at once does not look in between). A failure is said at
// once, then shrinks to its shortest sequence and prints the seed of its
// lane, which finds it again alone:
//   NUMORA_RANDOM_SEED=<seed> NUMORA_RANDOM_LANES=1 npx vitest run --config vitest.e2e.config.ts tests/e2e/random.test.ts
// The quick lane does a few hundred actions, the full lane 1,500
// (scripts/test-web-random.sh), in two lanes from a fixed seed; a long run
// sets NUMORA_RANDOM_ACTIONS and NUMORA_RANDOM_SEED=random (docs/testing.md).
import fc from 'fast-check';
import { describe, it } from 'vitest';
import { Check, Commands, Done, NewModel, Report, type Real } from './random/actions';
import { UseSite } from './server';

const Actions = Number(process.env.NUMORA_RANDOM_ACTIONS ?? 1500);
// Commands drawn per fresh page; about one in five fits the view it comes in.
const PerRun = 300;
const Lanes = Number(process.env.NUMORA_RANDOM_LANES ?? 2);
// CI runs one seed, the same every time; a long run draws its own (NUMORA_RANDOM_SEED=random).
const SeedText = process.env.NUMORA_RANDOM_SEED ?? '20261216';
const Seed = SeedText === 'random' ? Math.floor(Math.random() * 2 ** 31) : Number(SeedText);
// The bounded run's actions take about 4.5 minutes; shrinking a failure
// gets what is left of 15. A long one takes as long as it takes.
const TimeLimit = Math.max(15 * 60_000, Actions * 500);

const site = UseSite();

async function FreshPage(): Promise<Real> {
  const context = await site.browser.newContext({ acceptDownloads: true, viewport: { width: 1200, height: 800 } });
  const page = await context.newPage();
  const real: Real = { page, context, errors: [], downloads: 0, done: [] };
  page.on('console', (message) => message.type() === 'error' && real.errors.push(message.text()));
  page.on('pageerror', (error) => real.errors.push(error.message));
  page.on('download', () => ++real.downloads);
  await page.goto(`${site.origin}/#digits=4`);
  await page.waitForSelector('body[data-ready]');
  return real;
}

// One lane: fresh pages, one after another, each through a random run of
// actions, until the lanes together have done `Actions`.
async function Lane(seed: number): Promise<void> {
  let contexts: Real[] = [];
  try {
    await fc.assert(
      fc.asyncProperty(
        fc.array(fc.oneof(...Commands), { minLength: PerRun / 2, maxLength: PerRun }),
        async (commands) => {
          if (Done.actions >= Actions || (Reported() && !Shrinking(seed))) {
            return; // the actions done, or another lane failed: fast-check's remaining runs pass at once
          }
          const real = await FreshPage();
          contexts.push(real);
          const model = NewModel();
          await Check(model, real);
          try {
            await fc.asyncModelRun(() => ({ model, real }), commands);
            await Check(model, real).catch((error: unknown) => {
              Report(real, error);
              throw new Error(`after: ${real.done.join('; ')}`, { cause: error });
            });
          } catch (error) {
            failedLane ??= seed;
            throw error;
          }
          await real.context.close();
          contexts = contexts.filter((open) => open !== real);
        },
      ),
      // Shrinking replays whole runs: it stops in time to report what it has.
      {
        numRuns: Actions,
        seed,
        endOnFailure: false,
        verbose: 1,
        plugins: [fc.interruptAfterTimeLimit(TimeLimit - 4 * 60_000)],
      },
    );
  } finally {
    await Promise.all(contexts.map((open) => open.context.close()));
  }
}

let failedLane: number | undefined;
const Reported = (): boolean => failedLane !== undefined;
const Shrinking = (seed: number): boolean => failedLane === seed;

describe('the page under random use', () => {
  it(
    `holds through ${Actions} random actions`,
    async () => {
      // Lanes side by side: most of an action's time is the page's pauses and frames, not the processor's.
      const seeds = Array.from({ length: Lanes }, (_, lane) => Seed + lane);
      console.log(
        `NUMORA_RANDOM_SEED=${Seed} NUMORA_RANDOM_LANES=${Lanes} NUMORA_RANDOM_ACTIONS=${Actions} (lane seeds ${seeds.join(', ')})`,
      );
      try {
        const lanes = await Promise.allSettled(seeds.map((seed) => Lane(seed)));
        const failed = lanes.find((lane): lane is PromiseRejectedResult => lane.status === 'rejected');
        if (failed !== undefined) {
          throw new Error(`lane NUMORA_RANDOM_SEED=${failedLane} NUMORA_RANDOM_LANES=1 failed`, {
            cause: failed.reason,
          });
        }
      } finally {
        console.log(`random runs: ${Done.actions} actions`);
      }
    },
    TimeLimit,
  );
});
