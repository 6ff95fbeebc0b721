// A class on the classroom network: several pupils' pages against
// `numora --host-class` on 127.0.0.1, each step kept in the class's journal
// once, through a device gone offline and a host killed and started again.
import { type ChildProcess, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { BrowserContext, Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { OpenPage, UseSite } from './server';

const Bin = process.env.NUMORA_BIN ?? fileURLToPath(new URL('../../../build/bin/', import.meta.url));

let folder: string;
let journal: string;
let port: number;
let host: ChildProcess | undefined;
let address = '';

function FreePort(): Promise<number> {
  return new Promise((resolve) => {
    const server = createServer().listen(0, '127.0.0.1', () => {
      const { port: free } = server.address() as { port: number };
      server.close(() => resolve(free));
    });
  });
}

// The host as a teacher starts it; resolves on the address it shows.
function StartHost(): Promise<string> {
  const started = spawn(
    join(Bin, 'numora'),
    ['--host-class', '--class', journal, '--bind', '127.0.0.1', '--port', String(port), '--count', '5', '--seed', '7'],
    {
      env: { ...process.env, LANG: 'C.UTF-8', LANGUAGE: 'en' },
    },
  );
  host = started;
  return new Promise((resolve, reject) => {
    let out = '';
    started.stdout!.on('data', (chunk: Buffer) => {
      out += chunk.toString();
      const shown = /Serving the class at (\S+)/.exec(out);
      if (shown !== null) {
        resolve(shown[1]);
      }
    });
    started.on('exit', (code) => reject(new Error(`numora --host-class ended with ${code}`)));
  });
}

function KillHost(): Promise<void> {
  return new Promise((resolve) => {
    if (host === undefined || host.exitCode !== null) {
      resolve();
      return;
    }
    host.removeAllListeners('exit');
    host.on('exit', () => resolve());
    host.kill('SIGKILL');
  });
}

interface Kept {
  pupils: Map<string, number>; // token -> pupil
  events: Map<string, number[]>; // token -> event numbers, as kept
}

function ReadJournal(): Kept {
  const kept: Kept = { pupils: new Map(), events: new Map() };
  for (const line of readFileSync(journal, 'utf8').split('\n').slice(1)) {
    const fields = line.split('\t');
    if (fields[0] === 'join') {
      kept.pupils.set(fields[1], Number(fields[2]));
      kept.events.set(fields[1], []);
    } else if (fields[0] === 'event') {
      kept.events.get(fields[1])!.push(Number(fields[2]));
    }
  }
  return kept;
}

// Each device's events kept once each, 1 to n.
function EventsOf(pupil: number): number[] {
  const kept = ReadJournal();
  const tokens = [...kept.pupils].filter(([, number]) => number === pupil).map(([token]) => token);
  expect(tokens).toHaveLength(1);
  return kept.events.get(tokens[0])!;
}

function StepOf(number: string): [string, string, string] {
  const digits = [...number].sort();
  const smallest = digits.join('');
  const largest = [...digits].reverse().join('');
  return [largest, smallest, String(Number(largest) - Number(smallest)).padStart(number.length, '0')];
}

async function Join(pupil: number): Promise<[BrowserContext, Page]> {
  const [context, page] = await OpenPage(site.browser, address.replace(/\/#.*/, ''), address.replace(/^[^#]*/, ''));
  await expect.poll(() => page.getByRole('status').filter({ hasText: 'Type your number' }).count()).toBe(1);
  // The number first, where the focus is; no other set is offered in the class's place.
  expect(await page.evaluate(() => document.activeElement?.id)).toBe('PupilNumber');
  expect(await page.getByRole('button', { name: 'New exercises' }).count()).toBe(0);
  const number = page.getByRole('textbox', { name: 'Your number' });
  await number.fill(String(pupil));
  await number.press('Enter');
  return [context, page];
}

// The next step written right, as the pupil types it.
async function StepRight(page: Page): Promise<void> {
  const from = (await page.locator('#StepFrom').textContent())!.replace(/\D/g, '');
  const [largest, smallest, difference] = StepOf(from);
  await page.getByRole('textbox', { name: 'Digits largest first' }).fill(largest);
  await page.getByRole('textbox', { name: 'Digits smallest first' }).fill(smallest);
  const field = page.getByRole('textbox', { name: 'Difference' });
  await field.fill(difference);
  await field.press('Enter');
}

async function Sent(page: Page): Promise<void> {
  await expect
    .poll(() => page.getByRole('status').filter({ hasText: 'Your teacher sees your work as you go.' }).count(), {
      timeout: 30_000,
    })
    .toBe(1);
}

// The host is the page's server here; the tests stop and start it again.
const site = UseSite(async () => {
  folder = mkdtempSync(join(tmpdir(), 'numora-live-'));
  journal = join(folder, '6b.live');
  port = await FreePort();
  address = await StartHost();
  return {
    origin: address.replace(/\/#.*/, ''),
    close: async () => {
      await KillHost();
      rmSync(folder, { recursive: true, force: true });
    },
  };
});

describe('a class on the classroom network', () => {
  it('keeps every step of several pupils once, each device apart', async () => {
    const pupils = [3, 4, 5];
    const pages = await Promise.all(pupils.map((pupil) => Join(pupil)));
    for (const [, page] of pages) {
      await StepRight(page);
      await StepRight(page);
    }
    for (const [, page] of pages) {
      await Sent(page);
    }
    for (const pupil of pupils) {
      expect(EventsOf(pupil)).toEqual([1, 2, 3]); // the join's work so far, then two steps
    }
    await Promise.all(pages.map(([context]) => context.close()));
  });

  it('sends what waited once when a device comes back online', async () => {
    const [context, page] = await Join(12);
    await Sent(page);
    await context.setOffline(true);
    await StepRight(page);
    await StepRight(page);
    await expect.poll(() => page.getByRole('status').filter({ hasText: 'Waiting to be sent: 2.' }).count()).toBe(1);
    await context.setOffline(false);
    await Sent(page);
    expect(EventsOf(12)).toEqual([1, 2, 3]);
    await context.close();
  });

  it('goes on when the host is killed and started again', async () => {
    const [context, page] = await Join(21);
    await StepRight(page);
    await Sent(page);
    await KillHost();
    await StepRight(page);
    await expect.poll(() => page.getByRole('status').filter({ hasText: 'Waiting to be sent: 1.' }).count()).toBe(1);
    address = await StartHost();
    await Sent(page);
    expect(EventsOf(21)).toEqual([1, 2, 3]);
    await context.close();
  });

  it('gives a pupil who typed the address by hand the class from its word, and each pupil the variant of their number', async () => {
    const variantsFolder = mkdtempSync(join(tmpdir(), 'numora-live-'));
    const variantsPort = await FreePort();
    const served = spawn(
      join(Bin, 'numora'),
      [
        '--host-class',
        '--class',
        join(variantsFolder, '6c.live'),
        '--bind',
        '127.0.0.1',
        '--port',
        String(variantsPort),
      ].concat(['--count', '5', '--seed', '7', '--variants', '3']),
      { env: { ...process.env, LANG: 'C.UTF-8', LANGUAGE: 'en' } },
    );
    try {
      const shown = await new Promise<[string, string]>((resolve) => {
        let out = '';
        served.stdout.on('data', (chunk: Buffer) => {
          out += chunk.toString();
          const said = /Serving the class at (\S+)\n.*The class word: (\S+ \S+)/s.exec(out);
          if (said !== null) {
            resolve([said[1], said[2]]);
          }
        });
      });
      const [full, word] = shown;
      const origin = full.replace(/\/#.*/, '');

      // The address typed by hand, without its #: the page asks for the word.
      const [context, page] = await OpenPage(site.browser, origin);
      const asked = page.getByRole('dialog', { name: 'Join the class' });
      await expect.poll(() => asked.isVisible()).toBe(true);
      const typed = asked.getByRole('textbox', { name: 'The class word on the board:' });
      await typed.fill('OOO OOO'); // no class has it: O is not in the word's alphabet
      await typed.press('Enter');
      await expect.poll(() => asked.getByRole('alert').textContent()).toContain('That is not the class word');
      await typed.fill(word.toLowerCase().replace(' ', ''));
      await typed.press('Enter');
      await expect.poll(() => page.evaluate(() => location.hash)).toBe(full.replace(/^[^#]*/, ''));

      // The number first, then the variant it gives: pupil 5 works pupil 2's, pupil 1 another.
      const heading = page.getByRole('heading', { level: 2 }).first();
      expect(await heading.textContent()).toBe('Type your number first: your exercises depend on it.');
      const starts: Record<number, string> = {};
      const number = page.getByRole('textbox', { name: 'Your number' });
      await number.fill('2');
      await number.press('Enter');
      await Sent(page);
      starts[2] = (await heading.textContent())!;
      await StepRight(page);
      await Sent(page);
      const others: [BrowserContext, Page][] = [];
      for (const pupil of [5, 1]) {
        const [otherContext, other] = await OpenPage(site.browser, origin, full.replace(/^[^#]*/, ''));
        const field = other.getByRole('textbox', { name: 'Your number' });
        await field.fill(String(pupil));
        await field.press('Enter');
        await Sent(other);
        starts[pupil] = (await other.getByRole('heading', { level: 2 }).first().textContent())!;
        others.push([otherContext, other]);
      }
      expect(starts[2]).toMatch(/^Exercise 1 of 5: start with \d{4}$/);
      expect(starts[5]).toBe(starts[2]);
      expect(starts[1]).not.toBe(starts[2]);
      await Promise.all([context, ...others.map(([other]) => other)].map((open) => open.close()));
    } finally {
      served.kill('SIGKILL');
      rmSync(variantsFolder, { recursive: true, force: true });
    }
  });
});
