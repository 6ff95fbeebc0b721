// The SCORM package as a learning platform plays it: `numora --scorm` makes
// it, a launcher page (tests/scorm/) hosts it in a frame with scorm-again's
// runtime on its window, for 1.2 and 2004, and reads back what the package
// set. A pupil works by keyboard as in Practice.
import { execFileSync } from 'node:child_process';
import {
  chmodSync,
  copyFileSync,
  existsSync,
  mkdirSync,
  mkdtempSync,
  readFileSync,
  rmSync,
  writeFileSync,
} from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, extname, join, normalize } from 'node:path';
import { unzipSync } from 'fflate';
import type { BrowserContext, Frame, Page } from 'playwright-core';
import { afterAll, describe, expect, it } from 'vitest';
import { OpenPage, ServePage, UseSite, type Served } from './server';

const Numora = process.env.NUMORA ?? new URL('../../../build/bin/numora', import.meta.url).pathname;
const Runtime = new URL('../../node_modules/scorm-again/dist/', import.meta.url).pathname;
const Launcher = new URL('../scorm/', import.meta.url).pathname;
const Shots = process.env.NUMORA_SCREENSHOTS;

type Cmi = Record<string, unknown> & { interactions: Record<string, Record<string, unknown>> };

let folder: string;

// A package as a teacher makes it, and its bytes.
function Package(name: string, ...options: string[]): Buffer {
  const file = join(folder, `${name}.zip`);
  execFileSync(Numora, ['--scorm', file, ...options]);
  return readFileSync(file);
}

// The launcher and scorm-again's runtime at /, the package of `name` under
// /NAME/package/, as one platform's origin serves them.
function Serve(packages: Map<string, Record<string, Uint8Array>>): Promise<Served> {
  const types: Record<string, string> = {
    '.html': 'text/html',
    '.js': 'text/javascript',
    '.json': 'application/json',
    '.wasm': 'application/wasm',
    '.xml': 'text/xml',
  };
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url ?? '/', 'http://x').pathname))
      .split('/')
      .filter(Boolean);
    const [name, ...rest] = path;
    let body: Uint8Array | undefined;
    if (rest[0] === 'package') {
      body = packages.get(name)?.[rest.slice(1).join('/')];
    } else if (rest[0] === 'scorm12.js' || rest[0] === 'scorm2004.js') {
      body = readFileSync(join(Runtime, rest[0]));
    } else if (rest[0] === 'launcher.html' || rest[0] === 'launcher.js') {
      body = readFileSync(join(Launcher, rest[0]));
    }
    response.writeHead(body === undefined ? 404 : 200, {
      'content-type': types[extname(path.at(-1) ?? '')] ?? 'application/octet-stream',
    });
    response.end(body);
  });
  return new Promise((resolve) =>
    server.listen(0, '127.0.0.1', () => {
      const address = server.address();
      const origin = `http://127.0.0.1:${typeof address === 'object' && address !== null ? address.port : 0}`;
      resolve({ origin, close: () => void server.close() });
    }),
  );
}

const Sheets: Record<string, string[]> = {
  // Three steps an exercise: a mistake on the first, a hint on the second.
  v12: ['--seed', '7', '--count', '3', '--steps', '3', '--pass', '100'],
  v2004: ['--seed', '7', '--count', '3', '--steps', '3', '--pass', '100', '--scorm-version', '2004'],
  one12: ['--seed', '7', '--count', '1', '--pass', '100'],
  one2004: ['--seed', '7', '--count', '1', '--pass', '100', '--scorm-version', '2004'],
  sixty: ['--seed', '11', '--count', '60'],
  variants: ['--seed', '7', '--count', '2', '--variants', '3', '--scorm-version', '2004'],
  variants12: ['--seed', '7', '--count', '2', '--variants', '3', '--pass', '60'],
};

// The package's files unpacked into a folder of their own, as a platform
// unpacks them.
function Unpacked(name: string): string {
  const into = join(folder, `${name}-unpacked`);
  for (const [file, bytes] of Object.entries(unzipSync(readFileSync(join(folder, `${name}.zip`))))) {
    mkdirSync(dirname(join(into, file)), { recursive: true });
    writeFileSync(join(into, file), bytes);
  }
  return into;
}

// xmllint's verdict on the manifest in `into`, against the schemas its
// xsi:schemaLocation names, read from the package itself and never from
// the network: one schema importing each.
function SchemaVerdict(into: string): { valid: boolean; said: string } {
  const manifest = readFileSync(join(into, 'imsmanifest.xml'), 'utf8');
  const pairs = /xsi:schemaLocation="([^"]+)"/.exec(manifest)![1].trim().split(/\s+/);
  const imports = [];
  for (let i = 0; i < pairs.length; i += 2) {
    imports.push(`<xs:import namespace="${pairs[i]}" schemaLocation="${pairs[i + 1]}"/>`);
  }
  writeFileSync(
    join(into, 'manifest-schemas.xsd'),
    `<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">${imports.join('')}</xs:schema>\n`,
  );
  try {
    const said = execFileSync(
      'xmllint',
      ['--noout', '--nonet', '--schema', 'manifest-schemas.xsd', 'imsmanifest.xml'],
      { cwd: into, stdio: 'pipe' },
    );
    return { valid: true, said: String(said) };
  } catch (error) {
    return { valid: false, said: String((error as { stderr: Buffer }).stderr) };
  }
}

const site = UseSite(() => {
  folder = mkdtempSync(join(tmpdir(), 'numora-scorm-'));
  const packages = new Map(
    Object.entries(Sheets).map(([name, options]) => [name, unzipSync(Package(name, ...options))]),
  );
  return Serve(packages);
}, 120_000);

afterAll(() => {
  rmSync(folder, { recursive: true, force: true });
});

// The routine's step in base 10, worked out here as a pupil's key would be.
function StepOf(number: string): [string, string, string] {
  const digits = [...number].sort();
  const smallest = digits.join('');
  const largest = [...digits].reverse().join('');
  return [largest, smallest, String(Number(largest) - Number(smallest)).padStart(number.length, '0')];
}

// The launcher on the package of `name`, once Practice in its frame is ready.
async function Launch(name: string, version: '1.2' | '2004', saved?: Cmi): Promise<[BrowserContext, Page, Frame]> {
  const context = await site.browser.newContext({ viewport: { width: 900, height: 700 } });
  const page = await context.newPage();
  const query = new URLSearchParams({ version, ...(saved ? { saved: JSON.stringify(saved) } : {}) });
  await page.goto(`${site.origin}/${name}/launcher.html?${query}`);
  const frame = await (await page.waitForSelector('#Package')).contentFrame();
  await frame!.waitForSelector('body[data-ready]');
  return [context, page, frame!];
}

const CmiOf = (page: Page): Promise<Cmi> =>
  page.evaluate(() => (window as unknown as { Launcher: { cmi(): Cmi } }).Launcher.cmi());

async function StartOf(frame: Frame): Promise<string> {
  return (await frame.locator('#ExerciseHeading').textContent())!.replace(/.* /, '');
}

async function TypeStep(frame: Frame, [largest, smallest, difference]: [string, string, string]): Promise<void> {
  await frame.getByRole('textbox', { name: 'Digits largest first' }).fill(largest);
  await frame.getByRole('textbox', { name: 'Digits smallest first' }).fill(smallest);
  await frame.getByRole('textbox', { name: 'Difference' }).fill(difference);
  await frame.getByRole('textbox', { name: 'Difference' }).press('Enter');
}

// The rest of the exercise under way, right, then Done and the steps needed.
async function FinishExercise(frame: Frame): Promise<void> {
  const lines = await frame.locator('#StepLines li').count();
  let number =
    lines === 0
      ? await StartOf(frame)
      : (await frame.locator('#StepLines li').last().textContent())!.replace(/.* /, '');
  let steps = lines;
  while (number !== '6174') {
    const step = StepOf(number);
    await TypeStep(frame, step);
    number = step[2];
    ++steps;
  }
  await frame.getByRole('button', { name: 'Done' }).click();
  await frame.getByRole('textbox', { name: 'Steps needed' }).fill(String(steps));
  await frame.getByRole('textbox', { name: 'Steps needed' }).press('Enter');
}

// What each version calls the same values.
const Names = {
  '1.2': {
    score: (cmi: Cmi) => (cmi.core as { score: Record<string, string> }).score,
    status: (cmi: Cmi) => (cmi.core as Record<string, string>).lesson_status,
    location: (cmi: Cmi) => (cmi.core as Record<string, string>).lesson_location,
    exit: (cmi: Cmi) => (cmi.core as Record<string, string>).exit,
    answer: 'student_response',
    wrong: 'wrong',
    saved: (cmi: Cmi): Cmi =>
      ({
        suspend_data: cmi.suspend_data,
        core: { lesson_location: Names['1.2'].location(cmi), entry: 'resume' },
      }) as unknown as Cmi,
  },
  '2004': {
    score: (cmi: Cmi) => cmi.score as Record<string, string>,
    status: (cmi: Cmi) => `${String(cmi.completion_status)} ${String(cmi.success_status)}`,
    location: (cmi: Cmi) => cmi.location as string,
    exit: (cmi: Cmi) => cmi.exit as string,
    answer: 'learner_response',
    wrong: 'incorrect',
    saved: (cmi: Cmi): Cmi =>
      ({ suspend_data: cmi.suspend_data, location: cmi.location, entry: 'resume' }) as unknown as Cmi,
  },
} as const;

describe.each([
  ['1.2', 'v12', 'one12'],
  ['2004', 'v2004', 'one2004'],
] as const)('SCORM %s', (version, name, one) => {
  const names = Names[version];

  it('reports a set worked with a mistake and a hint, takes a refused answer again, and resumes a closed attempt at its step', async () => {
    const [context, page, frame] = await Launch(name, version);
    expect(await frame.locator('#PlatformNotice').isHidden()).toBe(true);
    expect(names.status(await CmiOf(page))).toMatch(/^incomplete/);

    // Exercise 1: a wrong difference first, then right; a hint on step 2.
    const first = StepOf(await StartOf(frame));
    await TypeStep(frame, [first[0], first[1], '1111']);
    await TypeStep(frame, first);
    await frame.getByRole('button', { name: 'Show a hint' }).click();
    if (Shots) {
      await page.screenshot({ path: `${Shots}/scorm-${version}-step.png` });
    }
    let cmi = await CmiOf(page);
    expect(cmi.interactions['0']).toMatchObject({
      id: 'e1-s1',
      type: 'fill-in',
      [names.answer]: `${first[0]}-${first[1]}=1111`,
      result: names.wrong,
    });
    expect((cmi.interactions['0'].correct_responses as Record<string, { pattern: string }>)['0'].pattern).toBe(
      first.join('-').replace(/-(\d+)$/, '=$1'),
    );
    if (version === '2004') {
      expect(cmi.interactions['0'].description).toBe(`Exercise 1, step 1: ${first[0]} − ${first[1]}`);
    }
    await FinishExercise(frame);

    // A refused commit: said calmly, and the answer sent with the next one.
    await page.evaluate(() => (window as unknown as { Launcher: { refuse(on: boolean): void } }).Launcher.refuse(true));
    const second = StepOf(await StartOf(frame));
    await TypeStep(frame, second);
    const notice = frame.getByRole('status').filter({ hasText: 'learning platform' });
    expect(await notice.textContent()).toBe(
      'The learning platform did not take your last answer. It is kept here and sent again with your next one.',
    );
    const interactions = Object.keys((await CmiOf(page)).interactions).length;
    await page.evaluate(() =>
      (window as unknown as { Launcher: { refuse(on: boolean): void } }).Launcher.refuse(false),
    );
    await TypeStep(frame, StepOf(second[2]));
    expect(await frame.locator('#PlatformNotice').isHidden()).toBe(true);
    cmi = await CmiOf(page);
    expect(Object.keys(cmi.interactions).length).toBe(interactions + 2);
    expect(cmi.interactions[String(interactions)]).toMatchObject({ id: 'e2-s1', result: 'correct' });

    // Closed unfinished: suspended at exercise 2, its two steps kept.
    await page.evaluate(() => ((document.getElementById('Package') as HTMLIFrameElement).src = 'about:blank'));
    await expect
      .poll(() => page.evaluate(() => (window as unknown as { Launcher: { finished(): boolean } }).Launcher.finished()))
      .toBe(true);
    cmi = await CmiOf(page);
    expect(names.status(cmi)).toMatch(/^incomplete/);
    expect(names.exit(cmi)).toBe('suspend');
    expect(names.location(cmi)).toBe('2');
    await context.close();

    const [again, relaunched, resumed] = await Launch(name, version, names.saved(cmi));
    expect(await resumed.locator('#ExerciseHeading').textContent()).toMatch(/^Exercise 2 of 3/);
    expect(await resumed.locator('#StepLines li').count()).toBe(2);
    await FinishExercise(resumed);
    await FinishExercise(resumed);
    const summary = (await resumed.locator('#PracticeSummary').textContent())!;
    if (Shots) {
      await relaunched.screenshot({ path: `${Shots}/scorm-${version}-summary.png` });
    }
    const [, right, steps] = /Steps right at the first try: (\d+) of (\d+)/.exec(summary)!;
    cmi = await CmiOf(relaunched);
    // 1.2 holds scores from 0 to 100: the per cent, rounded down.
    if (version === '1.2') {
      expect(names.score(cmi)).toMatchObject({
        raw: String(Math.floor((100 * Number(right)) / Number(steps))),
        min: '0',
        max: '100',
      });
    } else {
      expect(names.score(cmi)).toMatchObject({ raw: right, min: '0', max: steps });
      expect(Number(names.score(cmi).scaled)).toBeCloseTo(Number(right) / Number(steps), 3);
    }
    // Two steps not right at the first try, against a pass of every step.
    expect(Number(right)).toBe(Number(steps) - 2);
    expect(names.status(cmi)).toBe(version === '1.2' ? 'failed' : 'completed failed');
    await again.close();
  });

  it('passes a set worked right at every first try', async () => {
    const [context, page, frame] = await Launch(one, version);
    await FinishExercise(frame);
    const cmi = await CmiOf(page);
    expect(names.status(cmi)).toBe(version === '1.2' ? 'passed' : 'completed passed');
    expect(names.score(cmi).raw).toBe(names.score(cmi).max);
    const ids = Object.values(cmi.interactions).map((interaction) => interaction.id);
    expect(ids.at(-1)).toBe('e1-steps');
    // The summary asks the pupil's number, so the class view can collect the set as a code too.
    const number = frame.getByRole('textbox', { name: 'Your number' });
    expect(await number.isVisible()).toBe(true);
    await number.fill('17');
    await number.press('Enter');
    expect(await frame.getByRole('region', { name: 'Hand-in code' }).isVisible()).toBe(true);
    expect(await frame.locator('#HandInShown').textContent()).toMatch(/^[2-9A-Z]{5} /);
    await context.close();
  });
});

describe('The package', () => {
  it('keeps 60 exercises with mistakes within SCORM 1.2’s 4,096 characters of suspend data', async () => {
    const [context, page, frame] = await Launch('sixty', '1.2');
    for (let exercise = 0; exercise < 60; ++exercise) {
      const step = StepOf(await StartOf(frame));
      await TypeStep(frame, [step[0], step[1], '9999']); // one mistake each
      await FinishExercise(frame);
    }
    const cmi = await CmiOf(page);
    expect((cmi.core as Record<string, string>).lesson_status).toBe('completed');
    expect(String(cmi.suspend_data).length).toBeLessThanOrEqual(4096);
    expect(
      await page.evaluate(() =>
        (window as unknown as { Launcher: { refusedValues(): string[] } }).Launcher.refusedValues(),
      ),
    ).toEqual([]);
    expect(await frame.locator('#PlatformNotice').isHidden()).toBe(true);
    await context.close();
  }, 240_000);

  it('is one ZIP within 400 KB, the same bytes for the same options, its manifest well formed with one SCO', () => {
    const bytes = Package('again', ...Sheets.v12);
    expect(bytes.equals(readFileSync(join(folder, 'v12.zip')))).toBe(true);
    // 2004's package is the larger, with its schemas.
    for (const name of ['v12', 'v2004']) {
      expect(readFileSync(join(folder, `${name}.zip`)).length, name).toBeLessThan(400 * 1024);
    }
    for (const [name, type, attribute] of [
      ['v12', 'imscp_rootv1p1p2', 'adlcp:scormtype'],
      ['v2004', 'imscp_v1p1', 'adlcp:scormType'],
    ]) {
      const files = unzipSync(readFileSync(join(folder, `${name}.zip`)));
      const manifest = new TextDecoder().decode(files['imsmanifest.xml']);
      writeFileSync(join(folder, 'imsmanifest.xml'), manifest);
      execFileSync('xmllint', ['--noout', join(folder, 'imsmanifest.xml')]);
      expect(manifest).toContain(type);
      expect(manifest.match(/<organization /g)).toHaveLength(1);
      expect(manifest.match(/<item /g)).toHaveLength(1);
      expect(manifest).toContain(`<resource identifier="page" type="webcontent" ${attribute}="sco" href="scorm.html">`);
      // Every file the package carries is named but the manifest's own schemas, and nothing of the
      // table, Explore or the class view.
      for (const file of Object.keys(files).filter((file) => !/^imsmanifest\.xml$|\.(xsd|dtd)$/.test(file))) {
        expect(manifest).toContain(`<file href="${file}"/>`);
      }
      expect(
        Object.keys(files).filter(
          (file) =>
            /index\.html|sw\.js|numora-class|classView|explore-|numora-[\w-]+\.wasm$/.test(file) &&
            !/numora-explore/.test(file),
        ),
      ).toEqual([]);
      expect(Object.keys(files).filter((file) => file.startsWith('lang/'))).toHaveLength(7);
    }
    expect(new TextDecoder().decode(unzipSync(readFileSync(join(folder, 'v12.zip')))['imsmanifest.xml'])).toContain(
      '<adlcp:masteryscore>100</adlcp:masteryscore>',
    );
    expect(new TextDecoder().decode(unzipSync(readFileSync(join(folder, 'v2004.zip')))['imsmanifest.xml'])).toContain(
      '<imsss:minNormalizedMeasure>1.00</imsss:minNormalizedMeasure>',
    );
  });

  it('carries the schema files of its version beside a manifest valid against them, with and without a pass mark', () => {
    for (const [name, schemas, other] of [
      ['v12', ['adlcp_rootv1p2.xsd', 'imscp_rootv1p1p2.xsd', 'imsmd_rootv1p2p1.xsd', 'ims_xml.xsd'], 'imsss_v1p0.xsd'],
      ['sixty', ['imscp_rootv1p1p2.xsd'], 'imscp_v1p1.xsd'],
      ['variants12', ['adlcp_rootv1p2.xsd'], 'adlcp_v1p3.xsd'],
      ['v2004', ['imscp_v1p1.xsd', 'adlcp_v1p3.xsd', 'imsss_v1p0.xsd', 'imsss_v1p0util.xsd', 'xml.xsd'], 'ims_xml.xsd'],
      ['variants', ['adlseq_v1p3.xsd', 'adlnav_v1p3.xsd', 'XMLSchema.dtd'], 'adlcp_rootv1p2.xsd'],
    ] as const) {
      const into = Unpacked(name);
      for (const schema of schemas) {
        expect(existsSync(join(into, schema)), `${name}: ${schema}`).toBe(true);
      }
      expect(existsSync(join(into, other)), `${name}: ${other}`).toBe(false);
      expect(existsSync(join(into, 'schemas')), name).toBe(false);
      const verdict = SchemaVerdict(into);
      expect(verdict, name).toMatchObject({ valid: true });
      // The schemas are package control files, not the SCO's.
      expect(readFileSync(join(into, 'imsmanifest.xml'), 'utf8'), name).not.toMatch(/<file href="[^"]*\.(xsd|dtd)"/);
    }
    // The version's own schemas are read, not only the package's: a kind of resource it has not is refused.
    const into = Unpacked('v12');
    const manifest = readFileSync(join(into, 'imsmanifest.xml'), 'utf8');
    writeFileSync(join(into, 'imsmanifest.xml'), manifest.replace('adlcp:scormtype="sco"', 'adlcp:scormtype="page"'));
    expect(SchemaVerdict(into)).toMatchObject({ valid: false, said: expect.stringContaining('scormtype') });
  });

  it('shows the same Practice markup as the page’s own Practice, less the way back', async () => {
    const { server: page, origin: pageOrigin } = await ServePage();
    const context = await site.browser.newContext();
    const tab = await context.newPage();
    // The markup as built, before any script: each page's own texts left out.
    const shapeOf = async (url: string): Promise<string> => {
      const html = await (await fetch(url)).text();
      return tab.evaluate((source) => {
        const view = new DOMParser().parseFromString(source, 'text/html').getElementById('PracticeView')!;
        view.querySelectorAll('#PracticeBack, #PlatformNotice').forEach((element) => element.remove());
        for (const element of view.querySelectorAll<HTMLElement>('*')) {
          element.removeAttribute('title');
          element.removeAttribute('aria-label');
          if (element.dataset.text !== undefined) {
            element.textContent = '';
          }
        }
        return view.outerHTML.replace(/>\s+</g, '><');
      }, html);
    };
    const full = await shapeOf(`${pageOrigin}/index.html`);
    expect(full).toContain('id="StepFields"');
    expect(await shapeOf(`${site.origin}/v12/package/scorm.html`)).toBe(full);
    await context.close();
    await page.close();
  });

  it('gives each pupil a variant by the learner id, the same on every attempt', async () => {
    const variantOf = async (learner: string): Promise<string> => {
      const [context, , frame] = await Launch('variants', '2004', { learner_id: learner } as unknown as Cmi);
      const seed = (await frame.locator('#PracticeSeed').textContent())!;
      await context.close();
      return seed;
    };
    const first = await variantOf('pupil-1');
    expect(first).toMatch(/1/);
    expect(await variantOf('pupil-3')).not.toBe(first);
    expect(await variantOf('pupil-1')).toBe(first);
  });

  it('speaks the learner’s language where the platform gives one', async () => {
    const [context, , frame] = await Launch('one12', '1.2', {
      student_preference: { language: 'de-DE' },
    } as unknown as Cmi);
    expect(await frame.locator('#ExerciseHeading').textContent()).toMatch(/^Aufgabe 1 von 1/);
    expect(await frame.locator('html').getAttribute('lang')).toBe('de');
    await context.close();
  });

  it('is plain Practice with no platform, and says its work stays in this browser', async () => {
    const context = await site.browser.newContext();
    const page = await context.newPage();
    await page.goto(`${site.origin}/v12/package/scorm.html`);
    await page.waitForSelector('body[data-ready]');
    expect(await page.getByRole('status').filter({ hasText: 'platform' }).textContent()).toBe(
      'No learning platform was found, so your work stays in this browser.',
    );
    // The sheet is the teacher's: no other set is drawn in its place, and there is nowhere to go back to.
    expect(await page.getByRole('button', { name: 'New exercises' }).count()).toBe(0);
    expect(await page.getByRole('button', { name: 'Table' }).count()).toBe(0);
    await TypeStep(page.mainFrame(), StepOf(await StartOf(page.mainFrame())));
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    expect(await page.locator('#StepLines li').count()).toBe(1);
    await context.close();
  });

  it('is the same from the page’s Print as from the command line, byte for byte, the pass mark typed in its manifest', async () => {
    const { server: page, origin: pageOrigin } = await ServePage();
    const [context, tab] = await OpenPage(site.browser, pageOrigin, '#worksheet&digits=4&count=3&seed=7&steps=3', {
      acceptDownloads: true,
    });
    await tab.waitForSelector('.exercise-text');
    // A pass mark past 100 is said beside the options, the field marked, and nothing saved.
    const pass = tab.getByRole('textbox', { name: 'Pass mark (per cent of steps right at the first try)' });
    await pass.fill('120');
    let downloads = 0;
    tab.on('download', () => ++downloads);
    await tab.getByRole('button', { name: 'Save for SCORM 1.2' }).click();
    expect(await tab.getByRole('alert').filter({ hasText: 'pass mark' }).textContent()).toBe(
      'The pass mark must be a whole per cent from 0 to 100, not \u201c120\u201d.',
    );
    expect(await pass.getAttribute('aria-invalid')).toBe('true');
    expect(await pass.evaluate((field) => field === document.activeElement)).toBe(true);
    expect(downloads).toBe(0);
    await pass.fill('100');
    expect(await tab.locator('#PrintProblem').textContent()).toBe('');
    for (const [button, name] of [
      ['Save for SCORM 1.2', 'v12'],
      ['Save for SCORM 2004', 'v2004'],
    ]) {
      const [download] = await Promise.all([
        tab.waitForEvent('download'),
        tab.getByRole('button', { name: button }).click(),
      ]);
      expect(download.suggestedFilename()).toMatch(/7.*\.zip$/);
      const saved = unzipSync(readFileSync((await download.path())!));
      const made = unzipSync(Package(`${name}-page`, ...Sheets[name]));
      expect(new TextDecoder().decode(saved['imsmanifest.xml'])).toMatch(
        name === 'v12' ? '<adlcp:masteryscore>100<' : '<imsss:minNormalizedMeasure>1.00<',
      );
      expect(Object.keys(saved)).toEqual(Object.keys(made));
      for (const file of Object.keys(made)) {
        expect(Buffer.from(saved[file]).equals(Buffer.from(made[file])), file).toBe(true);
      }
      // And the ZIP itself: its headers, times, attributes and each entry's deflate.
      expect(readFileSync((await download.path())!).equals(readFileSync(join(folder, `${name}-page.zip`)))).toBe(true);
    }
    await context.close();
    await page.close();
  });

  it('refuses to be made when Practice is not installed beside the program, and says so', () => {
    const alone = join(folder, 'alone', 'bin');
    mkdirSync(alone, { recursive: true });
    copyFileSync(Numora, join(alone, 'numora'));
    chmodSync(join(alone, 'numora'), 0o755);
    let failure: { status: number; stderr: Buffer } | undefined;
    try {
      execFileSync(join(alone, 'numora'), ['--scorm', join(folder, 'x.zip'), '--seed', '7'], { stdio: 'pipe' });
    } catch (error) {
      failure = error as { status: number; stderr: Buffer };
    }
    expect(failure?.status).toBe(1);
    expect(String(failure?.stderr)).toContain('Practice for a learning platform is not installed in');
    expect(existsSync(join(folder, 'x.zip'))).toBe(false);
  });
});
