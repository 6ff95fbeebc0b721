// The page's class view as a teacher meets it: a lesson's codes, thirty
// pupils on thirty variants, pasted by keyboard alone, the report and its CSV (the desktop's, byte for byte, and
// read by a spreadsheet program with its counts as numbers), kept across a
// reload; a hand-in code that Practice showed, read from a picture of it and
// through the camera (Chromium's fake camera, fed that picture); classes kept
// by name, saved and opened as the desktop's class file, a code the page
// cannot read kept through every Add; and a paste too long refused.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gunzipSync } from 'node:zlib';
import { chromium, type Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { AxeTimeout, SeriousAccessibilityFaults, OpenPage, UseSite } from './server';
import { ReadSheets } from './xlsx';

const Fixtures = new URL('../../../tests/fixtures/', import.meta.url);
const Bin = process.env.NUMORA_BIN ?? fileURLToPath(new URL('../../../build/bin/', import.meta.url));
const folder = mkdtempSync(join(tmpdir(), 'numora-web-class-'));

const site = UseSite();

const { Open } = site;

async function Focused(page: Page): Promise<string> {
  return page.evaluate(() => document.activeElement?.id ?? '');
}

// The chosen class as this browser keeps it: its class file's text.
async function StoredClass(page: Page): Promise<string> {
  return page.evaluate(() => {
    const index = JSON.parse(localStorage.getItem('numora.classes')!) as { chosen: string };
    return localStorage.getItem(`numora.class.${index.chosen}`)!;
  });
}

async function Download(page: Page, button: string, path: string): Promise<string> {
  const [download] = await Promise.all([
    page.waitForEvent('download'),
    page.getByRole('button', { name: button }).click(),
  ]);
  await download.saveAs(path);
  return download.suggestedFilename();
}

async function PupilColumn(page: Page): Promise<string[]> {
  return page.getByRole('table', { name: 'Class report' }).locator('tbody tr td:first-child').allTextContents();
}

// A grey picture as a Y4M video of still frames, the QR code in its middle:
// what Chromium's fake camera plays.
function Y4m(luma: Uint8Array, width: number, height: number, frames: number): Buffer {
  const header = Buffer.from(`YUV4MPEG2 W${width} H${height} F10:1 Ip A1:1 C420jpeg\n`);
  const chroma = Buffer.alloc((width / 2) * (height / 2) * 2, 128);
  const frame = Buffer.concat([Buffer.from('FRAME\n'), Buffer.from(luma), chroma]);
  return Buffer.concat([header, ...Array.from({ length: frames }, () => frame)]);
}

describe('The class view', () => {
  it('takes thirty pupils on thirty variants pasted by keyboard as one class, names each line, reports, saves the CSV and keeps the codes', async () => {
    const codes = readFileSync(new URL('class-of-thirty-variants.codes', Fixtures), 'utf8').trim().split('\n');
    expect(codes).toHaveLength(31); // pupil 7 twice: mid-lesson and at the end
    const damaged = codes[4].replace(
      /^(.)(.)/,
      (_, first: string, second: string) => first + (second === 'A' ? 'B' : 'A'),
    );
    // The day both faces' tests give their reports, so that the CSVs agree.
    const context = await site.browser.newContext({ acceptDownloads: true });
    const page = await context.newPage();
    await page.clock.setFixedTime(new Date(2027, 0, 5, 10));
    await page.goto(`${site.origin}/`);
    await page.waitForSelector('body[data-ready]');
    await page.getByRole('button', { name: 'Class' }).click();
    await expect.poll(() => Focused(page)).toBe('Codes'); // once its module is in
    await expect.poll(() => new URL(page.url()).hash).toBe('#class');
    // The teacher names the class first, then goes back to the codes.
    const name = page.getByRole('textbox', { name: 'Class name' });
    await name.fill('6b');
    await name.press('Enter');
    await page.getByRole('textbox', { name: 'Codes' }).focus();
    await page.keyboard.insertText([...codes, damaged, codes[0]].join('\n'));
    await page.keyboard.press('Control+Enter');

    // Each line said by its pupil, or by its line where no pupil can be read; those refused first.
    const said = (await page.locator('#ClassOutcome').textContent())!.split('\n');
    expect(said).toHaveLength(34);
    expect(said.slice(0, 3)).toEqual([
      'Codes added: 31.',
      'Line 32: Group 1 does not check: a character in it was typed or read wrong.',
      'Pupil 1: this code has been added already.',
    ]);
    expect(said[3]).toMatch(/^Pupil 1 added: /);
    expect(said[10]).toMatch(/^Pupil 7: replaced by a later hand-in/);
    expect(await page.getByRole('textbox', { name: 'Codes' }).inputValue()).toBe(`${damaged}\n${codes[0]}`);
    expect(await page.locator('#ClassSet').textContent()).toBe(
      'The class works on 10 exercises with 4 digits, seed 4721.',
    );
    expect(await page.locator('#ClassHeadings').textContent()).toBe(
      'Class6bDate2027-01-05Sheet10 exercises with 4 digits, seed 4721Variants1–30',
    );
    expect(await PupilColumn(page)).toEqual(Array.from({ length: 30 }, (_, i) => String(i + 1)));
    const kinds = page.getByRole('table', { name: 'Mistakes across the class' });
    expect(await kinds.getByRole('columnheader').nth(1).textContent()).toBe('Pupils who made it');
    const pupilsByKind = (await kinds.locator('tbody tr td:nth-child(2)').allTextContents()).map(Number);
    expect(pupilsByKind.length).toBeGreaterThan(0);
    expect(pupilsByKind.every((pupils) => pupils <= 30)).toBe(true);
    expect(await page.getByRole('table', { name: 'Starting values by variant' }).locator('tbody tr').count()).toBe(30);

    // The CSV: the desktop's for the same codes, and a spreadsheet reads its counts as numbers.
    const [csv] = await Promise.all([
      page.waitForEvent('download'),
      page.getByRole('button', { name: 'Save as CSV' }).click(),
    ]);
    expect(csv.suggestedFilename()).toBe('Class report.csv');
    const csvPath = join(folder, 'class.csv');
    await csv.saveAs(csvPath);
    // The desktop's file names no class; this one is the teacher's "6b".
    const desktops = readFileSync(new URL('class-of-thirty-variants.csv', Fixtures)).toString('utf8');
    expect(readFileSync(csvPath).toString('utf8')).toBe(desktops.replace('Class,Untitled class\r\n', 'Class,6b\r\n'));
    execFileSync('ssconvert', [csvPath, join(folder, 'class.gnumeric')], { stdio: 'ignore' });
    const sheet = gunzipSync(readFileSync(join(folder, 'class.gnumeric'))).toString('utf8');
    const cells = [...sheet.matchAll(/<gnm:Cell Row="(\d+)" Col="(\d+)" ValueType="(\d+)">/g)].map(
      ([, row, column, type]) => ({ row: Number(row), column: Number(column), number: type === '40' }),
    );
    const header = 5; // under the class, the date, the sheet, the variants and a blank line
    const counts = cells.filter((cell) => cell.row > header && cell.column < 8);
    expect(counts).toHaveLength(30 * 8);
    expect(counts.every((cell) => cell.number)).toBe(true);

    // And as a workbook: its tables, the pupils' under the same heading lines.
    const [workbook] = await Promise.all([
      page.waitForEvent('download'),
      page.getByRole('button', { name: 'Save as a workbook' }).click(),
    ]);
    const bookPath = join(folder, 'class.xlsx');
    await workbook.saveAs(bookPath);
    const sheets = ReadSheets(bookPath);
    expect(sheets.map((one) => one.name)).toEqual([
      'Class report',
      'Mistakes across the class',
      'Exercises most missed',
      'Starting values by variant',
    ]);
    expect(sheets[0].cells.get('B1')).toEqual({ text: '6b', isNumber: false });
    expect(sheets[0].cells.get('A36')).toEqual({ text: '30', isNumber: true });

    await page.reload();
    await page.waitForSelector('#ClassReport tbody tr');
    expect(await PupilColumn(page)).toHaveLength(30);
    await context.close();
  });

  it('reads a hand-in code that Practice showed, from a picture of it and through the camera', async () => {
    // Practice's code for pupil 17, and its QR code as the screen shows it.
    const [context, page] = await Open('#practice&digits=4&count=2&seed=7');
    await page.getByRole('button', { name: 'Hand in' }).click();
    await page.getByRole('textbox', { name: 'Your number' }).fill('17');
    await page.getByRole('textbox', { name: 'Your number' }).press('Enter');
    const code = (await page.locator('#HandInShown').textContent())!;
    const picture = await page.locator('#HandInQr').screenshot();
    // The same picture as the camera's frames: grey, 640 × 480, the code in the middle.
    const luma = await page.evaluate(
      async (png: number[]) => {
        const image = await createImageBitmap(new Blob([new Uint8Array(png)], { type: 'image/png' }));
        const canvas = new OffscreenCanvas(640, 480);
        const context2d = canvas.getContext('2d')!;
        context2d.fillStyle = '#d0d0d0';
        context2d.fillRect(0, 0, 640, 480);
        context2d.drawImage(image, (640 - image.width) / 2, (480 - image.height) / 2);
        const { data } = context2d.getImageData(0, 0, 640, 480);
        return Array.from({ length: 640 * 480 }, (_, i) =>
          Math.round(0.299 * data[4 * i] + 0.587 * data[4 * i + 1] + 0.114 * data[4 * i + 2]),
        );
      },
      [...picture],
    );

    await page.goto(`${site.origin}/#class`);
    await page.waitForSelector('#Codes:focus');
    await page.locator('#CodePictures').setInputFiles({ name: 'pupil-17.png', mimeType: 'image/png', buffer: picture });
    await expect
      .poll(() => page.locator('#ClassOutcome').textContent(), { timeout: 20_000 })
      .toBe('Codes added: 1.\nPupil 17 added: 0 of 2 exercises finished.');
    expect(await PupilColumn(page)).toEqual(['17']);
    expect(await page.locator('#ClassOutcome').evaluate((element) => element === document.activeElement)).toBe(true);
    await context.close();

    const video = join(folder, 'camera.y4m');
    writeFileSync(video, Y4m(Uint8Array.from(luma), 640, 480, 10));
    const camera = await chromium.launch({
      executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
      args: [
        '--no-sandbox',
        '--disable-gpu',
        '--use-fake-device-for-media-stream',
        '--use-fake-ui-for-media-stream',
        `--use-file-for-fake-video-capture=${video}`,
      ],
    });
    try {
      const [, scanning] = await OpenPage(camera, site.origin, '#class');
      await scanning.waitForSelector('#Codes:focus');
      await scanning.getByRole('button', { name: 'Scan' }).click();
      await expect
        .poll(() => scanning.locator('#ClassOutcome').textContent(), { timeout: 20_000 })
        .toBe('Codes added: 1.\nPupil 17 added: 0 of 2 exercises finished.');
      expect(await PupilColumn(scanning)).toEqual(['17']);
      expect((JSON.parse(await StoredClass(scanning)) as { codes: string[] }).codes[0]).toBe(code);
      await scanning.getByRole('button', { name: 'Stop scanning' }).click();
      expect(await scanning.locator('#ScanArea').isHidden()).toBe(true);
      expect(await Focused(scanning)).toBe('ScanButton');
    } finally {
      await camera.close();
    }
  });

  it('reads every code in a photo of the class’s screens, counts one it could not read, and says why each other picture was not read, as the desktop does', async () => {
    const sixty = readFileSync(new URL('class-of-sixty.png', Fixtures));
    // Ten gigapixels, by a small file's header.
    const bomb = Buffer.from(sixty);
    for (const at of [16, 20]) {
      bomb.writeUInt32BE(100_000, at);
    }
    const [context, page] = await Open('#class');
    await page.waitForSelector('#Codes:focus');
    // As a JPEG; with pupil 1's code smudged as the desktop's test smudges it
    // (the bottom right quadrant inverted); and a white picture.
    const [jpeg, smudged, blank] = await page.evaluate(
      async (png: number[]) => {
        const image = await createImageBitmap(new Blob([new Uint8Array(png)], { type: 'image/png' }));
        const canvas = new OffscreenCanvas(image.width, image.height);
        const photo = canvas.getContext('2d')!;
        photo.drawImage(image, 0, 0);
        const bytes = async (blob: Blob) => [...new Uint8Array(await blob.arrayBuffer())];
        const asJpeg = await bytes(await canvas.convertToBlob({ type: 'image/jpeg', quality: 0.9 }));
        const part = photo.getImageData(66, 66, 33, 33);
        for (let i = 0; i < part.data.length; i += 4) {
          part.data.fill(255 - part.data[i], i, i + 3);
        }
        photo.putImageData(part, 66, 66);
        const white = new OffscreenCanvas(200, 200);
        const context2d = white.getContext('2d')!;
        context2d.fillStyle = '#fff';
        context2d.fillRect(0, 0, 200, 200);
        return [asJpeg, await bytes(await canvas.convertToBlob()), await bytes(await white.convertToBlob())];
      },
      [...sixty],
    );
    const files = [
      { name: 'class-of-sixty.png', mimeType: 'image/png', buffer: sixty },
      { name: 'cut.png', mimeType: 'image/png', buffer: sixty.subarray(0, sixty.length / 2) },
      { name: 'cut.jpg', mimeType: 'image/jpeg', buffer: Buffer.from(jpeg.slice(0, (jpeg.length * 3) / 5)) },
      { name: 'notes.png', mimeType: 'image/png', buffer: Buffer.from("Pupil 17's code is on the board.") },
      { name: 'bomb.png', mimeType: 'image/png', buffer: bomb },
      { name: 'blank.png', mimeType: 'image/png', buffer: Buffer.from(blank) },
    ];
    const started = Date.now();
    const [chooser] = await Promise.all([
      page.waitForEvent('filechooser'),
      page.getByRole('button', { name: 'Read QR codes…' }).click(),
    ]);
    await chooser.setFiles(files);
    // Then each pupil's line.
    const firstLines = async () => ((await page.locator('#ClassOutcome').textContent()) ?? '').split('\n').slice(0, 7);
    await expect
      .poll(firstLines, { timeout: 20_000 })
      .toEqual([
        'Codes added: 60.',
        'class-of-sixty.png: 60 QR codes found, 60 read.',
        'cut.png: the picture is damaged or cut short, and cannot be read.',
        'cut.jpg: the picture is damaged or cut short, and cannot be read.',
        'notes.png: the file is not a picture.',
        'bomb.png: the picture is too large to read: 100,000 × 100,000 pixels, where at most 50 megapixels and 32,767 pixels a side are read.',
        'blank.png: no QR code could be read in it.',
      ]);
    console.log(`six pictures, sixty codes among them, read in ${Date.now() - started} ms`);
    expect(await PupilColumn(page)).toEqual(Array.from({ length: 60 }, (_, i) => String(i + 1)));
    await context.close();

    const [again, another] = await Open('#class');
    await another.waitForSelector('#Codes:focus');
    await another
      .locator('#CodePictures')
      .setInputFiles({ name: 'smudged.png', mimeType: 'image/png', buffer: Buffer.from(smudged) });
    await expect
      .poll(async () => ((await another.locator('#ClassOutcome').textContent()) ?? '').split('\n').slice(0, 2), {
        timeout: 20_000,
      })
      .toEqual(['Codes added: 59.', 'smudged.png: 60 QR codes found, 59 read: 1 could not be read.']);
    await again.close();
  });

  it('keeps classes by name, switches between them, and deletes one only when the teacher confirms it', async () => {
    const codes = readFileSync(new URL('class-of-thirty.codes', Fixtures), 'utf8').trim().split('\n');
    const [context, page] = await Open('#class');
    await page.waitForSelector('#Codes:focus');
    const name = page.getByRole('textbox', { name: 'Class name' });
    const classes = page.getByRole('combobox', { name: 'Classes kept' });
    expect(await name.inputValue()).toMatch(/^Class of .*\d{4}/); // dated until named
    await name.fill('7B, Tuesday');
    await name.press('Tab');
    await page.getByRole('textbox', { name: 'Codes' }).fill(codes.slice(0, 28).join('\n'));
    await page.getByRole('button', { name: 'Add', exact: true }).click();

    // A new class keeps the old one beside it.
    await page.getByRole('button', { name: 'New class' }).click();
    expect(await Focused(page)).toBe('ClassName');
    await page.keyboard.type('8A');
    await page.keyboard.press('Tab');
    await page.getByRole('textbox', { name: 'Codes' }).fill(codes.slice(28).join('\n'));
    await page.keyboard.press('Control+Enter');
    expect(await PupilColumn(page)).toEqual(['1', '2']);
    expect(await classes.locator('option').allTextContents()).toEqual(['7B, Tuesday', '8A']);

    await classes.selectOption({ label: '7B, Tuesday' });
    expect(await PupilColumn(page)).toHaveLength(28);
    expect(await name.inputValue()).toBe('7B, Tuesday');
    await page.reload();
    await page.waitForSelector('#ClassReport tbody tr');
    expect(await classes.locator('option:checked').textContent()).toBe('7B, Tuesday');
    expect(await PupilColumn(page)).toHaveLength(28);

    // Deleted only when confirmed, in words that say so.
    const asked: string[] = [];
    page.once('dialog', (dialog) => {
      asked.push(dialog.message());
      void dialog.dismiss();
    });
    await page.getByRole('button', { name: 'Delete class…' }).click();
    expect(asked).toEqual([
      'Delete the class "7B, Tuesday" and its 28 codes from this browser? This cannot be undone.',
    ]);
    expect(await classes.locator('option').allTextContents()).toEqual(['7B, Tuesday', '8A']);
    page.once('dialog', (dialog) => void dialog.accept());
    await page.getByRole('button', { name: 'Delete class…' }).click();
    expect(await classes.locator('option').allTextContents()).toEqual(['8A']);
    expect(await PupilColumn(page)).toEqual(['1', '2']);
    await page.reload();
    await page.waitForSelector('#ClassReport tbody tr');
    expect(await classes.locator('option').allTextContents()).toEqual(['8A']);
    await context.close();
  });

  it('follows in a second tab the codes added and the classes begun in the first, each tab on its own class', async () => {
    const codes = readFileSync(new URL('class-of-thirty.codes', Fixtures), 'utf8').trim().split('\n');
    const [context, first] = await Open('#class');
    await first.waitForSelector('#Codes:focus');
    const second = await context.newPage();
    await second.goto(`${site.origin}/#class`);
    await second.waitForSelector('#Codes:focus');
    await first.getByRole('textbox', { name: 'Codes' }).fill(codes.slice(0, 2).join('\n'));
    await first.keyboard.press('Control+Enter');
    await expect.poll(() => PupilColumn(second)).toHaveLength(2);

    await second.getByRole('button', { name: 'New class' }).click();
    await second.keyboard.type('9C');
    await second.keyboard.press('Tab');
    const classes = (page: Page) =>
      page.getByRole('combobox', { name: 'Classes kept' }).locator('option').allTextContents();
    await expect.poll(() => classes(first)).toEqual([expect.stringMatching(/^Class of /), '9C']);
    expect(await PupilColumn(first)).toHaveLength(2); // still on its own class
    expect(await PupilColumn(second)).toHaveLength(0);
    await context.close();
  });

  it('opens the desktop’s class file, keeps the codes it cannot read through an Add, and saves the file the desktop writes', async () => {
    const fixture = readFileSync(new URL('class-7b.json', Fixtures), 'utf8');
    const file = JSON.parse(fixture) as { kind: string; version: number; name: string; codes: string[] };
    const [unreadNewer, unreadMended] = file.codes.slice(30);
    const [context, page] = await Open('#class');
    await page.waitForSelector('#Codes:focus');

    // Without its first code, which is then added.
    const first = file.codes[0];
    const without = JSON.stringify({ ...file, codes: file.codes.slice(1) });
    await page
      .locator('#ClassFileInput')
      .setInputFiles({ name: '7b.json', mimeType: 'application/json', buffer: Buffer.from(without) });
    await expect
      .poll(() => page.locator('#ClassOutcome').textContent())
      .toBe('The class "7B, Tuesday" is open. Codes in it: 31.');
    const unread = page.getByRole('list', { name: 'Kept, not read' }).getByRole('listitem');
    expect(await unread.allTextContents()).toEqual([
      `${unreadNewer} This code was made by a newer Numora: update Numora to read it.Remove`,
      `${unreadMended} Group 1 does not check: a character in it was typed or read wrong.Remove`,
    ]);
    expect(await page.getByRole('textbox', { name: 'Codes' }).inputValue()).toBe('');
    await page.getByRole('textbox', { name: 'Codes' }).fill(first);
    await page.keyboard.press('Control+Enter');
    expect((await page.locator('#ClassOutcome').textContent())!.split('\n')[0]).toBe('Codes added: 1.');
    expect(await PupilColumn(page)).toHaveLength(30);
    await page.reload();
    await page.waitForSelector('#ClassReport tbody tr');
    expect(await unread.count()).toBe(2);

    // Saved as the desktop writes it, byte for byte (the library's own file, tests/practice).
    const saved = join(folder, 'saved-7b.json');
    expect(await Download(page, 'Save class…', saved)).toBe('7B, Tuesday.json');
    expect(JSON.parse(readFileSync(saved, 'utf8'))).toEqual({
      ...file,
      codes: [...file.codes.slice(1, 30), first, unreadNewer, unreadMended],
    });
    expect(await StoredClass(page)).toBe(readFileSync(saved, 'utf8'));

    // The teacher removes one; it leaves the class's file too.
    await unread.first().getByRole('button', { name: 'Remove' }).click();
    expect(await unread.count()).toBe(1);
    expect((JSON.parse(await StoredClass(page)) as { codes: string[] }).codes.at(-1)).toBe(unreadMended);
    expect(await Focused(page)).toBe('');
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe('Remove');

    // The fixture as the desktop wrote it opens and saves again as it was.
    await page.locator('#ClassFileInput').setInputFiles(fileURLToPath(new URL('class-7b.json', Fixtures)));
    await expect
      .poll(() => page.locator('#ClassOutcome').textContent())
      .toBe('The class "7B, Tuesday" is open. Codes in it: 32.');
    await Download(page, 'Save class…', saved);
    expect(readFileSync(saved, 'utf8')).toBe(fixture);

    // A file cut off, and one of another kind, each said as what it is; nothing changes.
    const options = await page.getByRole('combobox', { name: 'Classes kept' }).locator('option').count();
    for (const [buffer, said] of [
      [
        Buffer.from(fixture.slice(0, 900)),
        'cut.json is damaged: it ends too early, as a file cut off in copying does.',
      ],
      [Buffer.from('Pupil,Finished\r\n1,5\r\n'), 'cut.json is not a Numora class file.'],
    ] as const) {
      await page.locator('#ClassFileInput').setInputFiles({ name: 'cut.json', mimeType: 'application/json', buffer });
      await expect.poll(() => page.locator('#ClassOutcome').textContent()).toBe(said);
    }
    expect(await page.getByRole('combobox', { name: 'Classes kept' }).locator('option').count()).toBe(options);

    // The largest class a file may hold, timed in the page from the file
    // chosen to the report drawn (printed, not held to a limit): 10,000
    // codes of 999 pupils, each hand-in going on from the one before, so
    // that 999 stay.
    const largest = join(folder, 'largest.json');
    execFileSync(join(Bin, 'write_largest_class'), [largest]);
    const timing = page.evaluate(
      () =>
        new Promise<{ from: number; at: number }>((resolve) => {
          let from = 0;
          document.addEventListener('change', () => (from = performance.now()), { capture: true, once: true });
          const outcome = document.getElementById('ClassOutcome')!;
          new MutationObserver((_, observer) => {
            if (outcome.textContent?.includes('Codes in it: 999.') === true) {
              observer.disconnect();
              requestAnimationFrame(() => setTimeout(() => resolve({ from, at: performance.now() })));
            }
          }).observe(outcome, { childList: true, characterData: true, subtree: true });
        }),
    );
    await page.locator('#ClassFileInput').setInputFiles(largest);
    const { from, at } = await timing;
    await expect.poll(() => page.locator('#ClassReport tbody tr').count()).toBe(999);
    const drawn = await page.evaluate(
      () => new Promise<number>((resolve) => requestAnimationFrame(() => setTimeout(() => resolve(performance.now())))),
    );
    console.log(
      `The page opened a class file of 10,000 codes (999 pupils kept) in ${Math.round(at - from)} ms, the file chosen to the report's first rows drawn; every row drawn within ${Math.round(drawn - from)} ms.`,
    );
    await context.close();
  });

  it('takes over the one class the page before kept, every code of it', async () => {
    const codes = readFileSync(new URL('class-of-thirty.codes', Fixtures), 'utf8').trim().split('\n').slice(0, 3);
    const [context, page] = await Open();
    await page.evaluate((kept) => localStorage.setItem('numora.class', JSON.stringify(kept)), [...codes, 'NOT A CODE']);
    await page.goto(`${site.origin}/#class`);
    await page.waitForSelector('#ClassReport tbody tr');
    expect(await PupilColumn(page)).toHaveLength(3);
    expect(await page.getByRole('list', { name: 'Kept, not read' }).getByRole('listitem').allTextContents()).toEqual([
      'NOT A CODE Group 1: O is not a character of a hand-in code.Remove',
    ]);
    expect(await page.getByRole('combobox', { name: 'Classes kept' }).locator('option').allTextContents()).toEqual([
      expect.stringMatching(/^Class of /),
    ]);
    expect(await page.evaluate(() => localStorage.getItem('numora.class'))).toBeNull();
    expect((JSON.parse(await StoredClass(page)) as { codes: string[] }).codes).toEqual([...codes, 'NOT A CODE']);
    await context.close();
  });

  it('refuses a paste of 40 MB at once with a message, and stays usable', async () => {
    const [code] = readFileSync(new URL('class-of-thirty.codes', Fixtures), 'utf8').trim().split('\n');
    const [context, page] = await Open('#class');
    await page.waitForSelector('#Codes:focus');
    const pasted = await page.evaluate(() => {
      const data = new DataTransfer();
      data.setData('text/plain', 'A'.repeat(40 << 20));
      return document
        .getElementById('Codes')!
        .dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    });
    expect(pasted).toBe(false); // refused before it is in the field
    const refusal = 'This text is too long to add at once (at most 1 MB): add the codes a class at a time.';
    expect(await page.locator('#ClassOutcome').textContent()).toBe(refusal);
    // Typed or dropped in, it is refused at Add, before the module.
    await page.locator('#Codes').evaluate((field: HTMLTextAreaElement) => (field.value = 'B'.repeat(2 << 20)));
    await page.getByRole('button', { name: 'Add', exact: true }).click();
    expect(await page.locator('#ClassOutcome').textContent()).toBe(refusal);
    await page.getByRole('textbox', { name: 'Codes' }).fill(code);
    await page.keyboard.press('Control+Enter');
    expect((await page.locator('#ClassOutcome').textContent())!.split('\n')[0]).toBe('Codes added: 1.');
    await context.close();
  });

  it('says, when the browser keeps nothing more, that the class file keeps the codes', async () => {
    const codes = readFileSync(new URL('class-of-thirty.codes', Fixtures), 'utf8').trim().split('\n');
    const [context, page] = await Open('#class');
    await page.waitForSelector('#Codes:focus');
    await page.evaluate(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      };
    });
    await page.getByRole('textbox', { name: 'Codes' }).fill(codes.slice(0, 2).join('\n'));
    await page.keyboard.press('Control+Enter');
    const said = (await page.locator('#ClassOutcome').textContent())!.split('\n');
    expect([said[0], said[said.length - 1]]).toEqual([
      'Codes added: 2.',
      'This browser does not keep the codes: save the class file (Save class…) before closing the page, so that no code is lost.',
    ]);
    const saved = join(folder, 'not-kept.json');
    await Download(page, 'Save class…', saved);
    expect((JSON.parse(readFileSync(saved, 'utf8')) as { codes: string[] }).codes).toEqual(codes.slice(0, 2));
    await context.close();
  });

  it('says a failure inside its WebAssembly in the status, starts again, and keeps the class', async () => {
    const codes = readFileSync(new URL('class-of-thirty.codes', Fixtures), 'utf8').trim().split('\n');
    const [context, page] = await Open('#class');
    await page.waitForSelector('#Codes:focus');
    await page.getByRole('textbox', { name: 'Codes' }).fill(codes.slice(0, 3).join('\n'));
    await page.keyboard.press('Control+Enter');
    // The next text the module hands back fails on its way out, as an abort would.
    await page.evaluate(() => {
      const decode = TextDecoder.prototype.decode;
      let broken = true;
      TextDecoder.prototype.decode = function (this: TextDecoder, ...input: Parameters<TextDecoder['decode']>): string {
        if (broken) {
          broken = false;
          throw new Error('the module broke');
        }
        return decode.apply(this, input);
      };
    });
    await page.getByRole('textbox', { name: 'Codes' }).fill(codes[3]);
    await page.keyboard.press('Control+Enter');
    const said =
      'Something went wrong inside the class view (the module broke). The codes kept in this browser are safe; the view has started again.';
    expect(await page.getByRole('status').filter({ hasText: 'went wrong' }).textContent()).toBe(said);
    await expect.poll(() => PupilColumn(page)).toHaveLength(3); // on a fresh module, from what the browser keeps
    await page.getByRole('button', { name: 'Add', exact: true }).click();
    expect((await page.locator('#ClassOutcome').textContent())!.split('\n')[0]).toBe('Codes added: 1.');
    expect(await PupilColumn(page)).toHaveLength(4);
    await context.close();
  });

  it('prints the report with each table under its heading, never a heading left at the foot of a page', async () => {
    const [context, page] = await Open('#class');
    await page.waitForSelector('#Codes:focus');
    await page
      .getByRole('textbox', { name: 'Codes' })
      .fill(readFileSync(new URL('class-of-thirty-variants.codes', Fixtures), 'utf8'));
    await page.getByRole('button', { name: 'Add', exact: true }).click();
    await expect.poll(() => PupilColumn(page)).toHaveLength(30);
    await page.evaluate(() => {
      window.print = () => {};
    });
    await page.getByRole('button', { name: 'Print the report…' }).click();
    await page.emulateMedia({ media: 'print' });
    const pdf = join(folder, 'printed.pdf');
    await page.pdf({ path: pdf, format: 'A4' });
    const pages = execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' }).split('\f');
    const PageOf = (text: string) => pages.findIndex((printed) => printed.includes(text));
    for (const [heading, header] of [
      ['Mistakes across the class', 'What Practice said'],
      ['Exercises most missed', 'Pupils who finished it'],
    ]) {
      expect(PageOf(heading), heading).toBeGreaterThanOrEqual(0);
      expect(PageOf(heading), heading).toBe(PageOf(header));
    }
    await context.close();
  });

  it(
    'finds no serious or critical accessibility fault, light or dark, with a report, a refused line and codes kept unread shown',
    async () => {
      const codes = readFileSync(new URL('class-of-thirty.codes', Fixtures), 'utf8').trim().split('\n').slice(0, 5);
      for (const colorScheme of ['light', 'dark'] as const) {
        const context = await site.browser.newContext({ colorScheme, bypassCSP: true });
        const page = await context.newPage();
        await page.goto(`${site.origin}/#class`);
        await page.waitForSelector('#Codes:focus');
        await page.keyboard.insertText([...codes, 'NOT A CODE'].join('\n'));
        await page.keyboard.press('Control+Enter');
        await page.waitForSelector('#ClassReport tbody tr');
        // And a class file's codes kept, not read, listed under them.
        await page.locator('#ClassFileInput').setInputFiles(fileURLToPath(new URL('class-7b.json', Fixtures)));
        await page.waitForSelector('#UnreadList li');
        const violations = await SeriousAccessibilityFaults(page);
        expect(violations, colorScheme).toEqual([]);
        await context.close();
      }
    },
    AxeTimeout,
  );

  it('shows each mistake’s sentence whole, in every language, on a 1366 × 768 screen', async () => {
    const codes = readFileSync(new URL('class-of-thirty.codes', Fixtures), 'utf8').trim();
    for (const locale of ['en', 'de-DE', 'es-ES', 'fr-FR', 'pt-BR', 'hi-IN', 'mr-IN', 'zh-CN']) {
      const [context, page] = await Open('#class', { locale, viewport: { width: 1366, height: 768 } });
      await page.waitForSelector('#Codes:focus');
      await page.keyboard.insertText(codes);
      await page.keyboard.press('Control+Enter');
      await page.waitForSelector('#ClassKinds tbody tr');
      // No cell cut off, and the sentence in view without scrolling the
      // table sideways.
      const cut = await page.evaluate(() => {
        const table = document.getElementById('ClassKinds')!;
        const holder = table.parentElement!;
        const cells = [...table.querySelectorAll('th, td')].filter(
          (cell) => cell.scrollHeight > cell.clientHeight + 1 || cell.scrollWidth > cell.clientWidth + 1,
        );
        return {
          cells: cells.map((cell) => cell.textContent),
          sideways: holder.scrollWidth > holder.clientWidth + 1,
        };
      });
      expect(cut, locale).toEqual({ cells: [], sideways: false });
      await context.close();
    }
  });

  it('refuses a forged code and names an invisible character by the same C++, reads a code typed across lines, and opens again', async () => {
    const codes = readFileSync(new URL('class-of-thirty.codes', Fixtures), 'utf8').trim().split('\n');
    // Every group of it checks, but it claims a borrow in column 8 of a four-digit number.
    const forged = 'JC4W4 K5FKP Z7UF4 SSJHN B2J';
    const zeroWidth = `${codes[1].slice(0, 7)}\u200B${codes[1].slice(7)}`;
    const groups = codes[2].split(' ');
    const acrossLines = [0, 4, 8, 12, 16, 20, 24]
      .map((at) => groups.slice(at, at + 4).join(' '))
      .filter((line) => line !== '');
    const [context, page] = await Open('#class');
    await page.waitForSelector('#Codes:focus');
    await page.keyboard.insertText([codes[0], forged, zeroWidth, ...acrossLines].join('\n'));
    await page.keyboard.press('Control+Enter');

    expect(await page.locator('#ClassOutcome').textContent()).toBe(
      'Codes added: 2.\n' +
        'Line 2: Exercise 1 claims a mistake in column 8; its numbers have 4 digits.\n' +
        'Line 3: Group 2: U+200B ZERO WIDTH SPACE is not a character of a hand-in code.\n' +
        'Pupil 30 added: 9 of 10 exercises finished.\n' +
        'Pupil 28 added: 7 of 10 exercises finished.', // the code typed across lines 4 to 7
    );
    expect(await PupilColumn(page)).toEqual(['28', '30']);
    await page.reload();
    await page.waitForSelector('#ClassReport tbody tr');
    expect(await PupilColumn(page)).toEqual(['28', '30']);
    await context.close();
  });
});
