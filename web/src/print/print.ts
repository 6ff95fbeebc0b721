// Printing, as the desktop's Print window: the table of the current mode
// or a worksheet for a class, previewed in the page and printed by the
// browser, so any printer or "Save as PDF" works. The browser lays out the
// pages; the print stylesheet repeats the table's header on every page,
// keeps an exercise whole and starts the key on a page of its own. Every
// word and every exercise comes from the C++.
import { Element, Made } from '../shared/dom';
import { Filled, Tr } from '../shared/language';
import {
  IsTableRoutine,
  ModesOf,
  type ExploreModule,
  type Mode,
  type Numora,
  type QuizArguments,
  type Table,
  type Worksheet,
  type WorksheetLimits,
} from '../shared/numora';
import { Download } from '../shared/workbook';
import './print.css';

export interface PrintState {
  document: 'table' | 'worksheet';
  digits: number; // the table's
  // The worksheet's routine: any Practice takes, the table's to begin with.
  base: number;
  sheetDigits: number;
  count: number;
  seed: string;
  key: boolean;
  // A sheet made to measure: steps from and to (0: any), a variant (0: none).
  stepsFrom: number;
  stepsTo: number;
  variant: number;
  everyVariant: boolean; // variants 1 to `variant`, a sheet each, in one document
}

// The table's rows on one printed page: as many as fit Letter, the shorter
// of the two papers, within 15 mm margins, each row 4.3 mm high.
const RowsPerPage = 52;
const BoxesInRow = 10;

function Escaped(text: string): string {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

export class PrintView {
  private readonly numora: Numora;
  private readonly table: Table; // its own: printing leaves the window's table as it is
  readonly limits: WorksheetLimits;
  private readonly DocumentChoice = Element<HTMLSelectElement>('DocumentChoice');
  private readonly Exercises = Element<HTMLInputElement>('Exercises');
  private readonly Seed = Element<HTMLInputElement>('Seed');
  private readonly AnswerKey = Element<HTMLInputElement>('AnswerKey');
  private readonly SheetBase = Element<HTMLInputElement>('SheetBase');
  private readonly SheetDigits = Element<HTMLInputElement>('SheetDigits');
  private readonly StepsFrom = Element<HTMLInputElement>('StepsFrom');
  private readonly StepsTo = Element<HTMLInputElement>('StepsTo');
  private readonly Variant = Element<HTMLInputElement>('Variant');
  private readonly EveryVariant = Element<HTMLInputElement>('EveryVariant');
  private readonly PassMark = Element<HTMLInputElement>('PassMark');
  private passRefusal = ''; // the pass mark's, while it is shown
  private readonly Preview = Element<HTMLElement>('PrintPreview');
  private readonly Problem = Element<HTMLElement>('PrintProblem');
  private digits = 4;
  private readonly modes: Mode[];
  // The survey's module, which makes the sheets of other routines; asked
  // for only when one is shown. A render counts, so that a sheet that
  // arrives after a newer choice is not shown over it.
  private readonly routineSheets: () => Promise<ExploreModule>;
  private renders = 0;
  onChanged: () => void = () => {};
  onPractise: (state: PrintState) => void = () => {};

  constructor(numora: Numora, routineSheets: () => Promise<ExploreModule>) {
    this.numora = numora;
    this.routineSheets = routineSheets;
    this.modes = ModesOf(numora);
    this.table = new numora.Table();
    this.limits = JSON.parse(numora.WorksheetLimitsJson()) as WorksheetLimits;
    this.Exercises.min = String(this.limits.fewest);
    this.Exercises.max = String(this.limits.most);
    this.Exercises.value = String(this.limits.usual);
    this.Seed.maxLength = this.limits.seedDigits;
    this.Seed.value = String(Math.floor(Math.random() * this.limits.freshSeeds));
    this.SheetBase.min = String(this.limits.lowestBase);
    this.SheetBase.max = String(this.limits.mostBase);
    this.SheetDigits.min = '2';
    this.SheetDigits.max = String(this.limits.mostDigits);
    for (const steps of [this.StepsFrom, this.StepsTo]) {
      steps.max = String(this.limits.mostSteps);
    }
    this.Variant.max = String(this.limits.mostVariants);
    this.NumberPages();
    const changed = (): void => {
      this.ShowOptions();
      this.Render();
      this.onChanged();
    };
    this.DocumentChoice.addEventListener('change', changed);
    this.Exercises.addEventListener('change', changed);
    this.AnswerKey.addEventListener('change', changed);
    for (const field of [
      this.SheetBase,
      this.SheetDigits,
      this.StepsFrom,
      this.StepsTo,
      this.Variant,
      this.EveryVariant,
    ]) {
      field.addEventListener('change', changed);
    }
    this.Seed.addEventListener('beforeinput', (event) => {
      if (event.inputType.startsWith('insert') && !/^\d*$/.test(event.data ?? '')) {
        event.preventDefault();
      }
    });
    this.Seed.addEventListener('change', changed);
    this.PassMark.addEventListener('input', () => {
      this.PassMark.removeAttribute('aria-invalid');
      if (this.passRefusal !== '' && this.Problem.textContent === this.passRefusal) {
        this.Problem.textContent = '';
      }
      this.passRefusal = '';
    });
    Element('PrintButton').addEventListener('click', () => this.Print());
    Element('PractiseTheseButton').addEventListener('click', () => this.onPractise(this.State()));
    for (const [id, gift] of [
      ['MoodleButton', false],
      ['GiftButton', true],
    ] as const) {
      Element(id).addEventListener('click', () => void this.SaveQuiz(gift));
    }
    for (const [id, v2004] of [
      ['Scorm12Button', false],
      ['Scorm2004Button', true],
    ] as const) {
      Element(id).addEventListener('click', () => void this.SaveScorm(v2004));
    }
  }

  // The name a saved sheet is proposed under, without its ending.
  private FileName(): string {
    const { seed, variant, everyVariant } = this.State();
    return this.numora.WorksheetFileName(seed, variant, everyVariant);
  }

  // The browser proposes the document's title as a PDF's name: a
  // worksheet's, while it prints.
  private Print(): void {
    const title = document.title;
    if (this.DocumentChoice.value === 'worksheet') {
      document.title = this.FileName();
    }
    window.print();
    document.title = title;
  }

  // The worksheet shown, for the school's quiz platform, as the desktop saves it.
  private async SaveQuiz(gift: boolean): Promise<void> {
    const state = this.State();
    const { base, sheetDigits, count, seed, stepsFrom, stepsTo, variant, everyVariant } = state;
    const quiz: QuizArguments = [count, seed, stepsFrom, stepsTo, variant, everyVariant, gift];
    const text = IsTableRoutine(this.modes, state.base, state.sheetDigits)
      ? this.numora.WorksheetQuiz(sheetDigits, ...quiz)
      : (await this.routineSheets()).RoutineWorksheetQuiz(base, sheetDigits, ...quiz);
    if (text !== '') {
      const name = `${this.FileName()}.${gift ? 'gift' : 'xml'}`;
      Download(new TextEncoder().encode(text), name, gift ? 'text/plain;charset=utf-8' : 'application/xml');
    }
  }

  // The worksheet shown as Practice for a learning platform, the package
  // `numora --scorm` writes, byte for byte: the C++'s entries, manifest and sheet, Practice
  // alone and the schemas as the build lists them (scorm-files.json). A
  // pass mark the C++ refuses is said beside the options, and nothing saved.
  private async SaveScorm(v2004: boolean): Promise<void> {
    const { base, sheetDigits, count, seed, stepsFrom, stepsTo, variant, everyVariant } = this.State();
    const pass = JSON.parse(this.numora.ScormPassJson(this.PassMark.value)) as { pass?: number; error?: string };
    this.PassMark.setAttribute('aria-invalid', String(pass.error !== undefined));
    if (pass.error !== undefined) {
      this.Problem.textContent = this.passRefusal = pass.error;
      this.PassMark.focus();
      return;
    }
    const pageFiles = ((await (await fetch('./scorm-files.json')).json()) as string[]).join('\n');
    const part = (manifest: boolean): Uint8Array =>
      new TextEncoder().encode(
        this.numora.ScormPart(
          manifest,
          v2004,
          base,
          sheetDigits,
          count,
          seed,
          stepsFrom,
          stepsTo,
          variant,
          everyVariant,
          pass.pass ?? -1,
          pageFiles,
        ),
      );
    const entries = this.numora
      .ScormEntries(v2004, pageFiles)
      .split('\n')
      .filter((line) => line !== '')
      .map((line) => line.split('\t'));
    // The zip's deflate only when a package is saved, not with the Print view.
    const [{ PackageZip }, bytes] = await Promise.all([
      import('./packageZip'),
      Promise.all(
        entries.map(async ([name, from]) =>
          from === ''
            ? part(name === 'imsmanifest.xml')
            : new Uint8Array(await (await fetch(`./${from}`)).arrayBuffer()),
        ),
      ),
    ]);
    const zip = PackageZip(entries.map(([name], i) => [name, bytes[i]]));
    Download(zip, `${this.FileName()}.zip`, 'application/zip');
  }

  State(): PrintState {
    // Empty is any steps, no variant; one end of the range alone is that many steps.
    const whole = (field: HTMLInputElement): number => (/^\d{1,2}$/.test(field.value) ? Number(field.value) : 0);
    const [from, to] = [whole(this.StepsFrom), whole(this.StepsTo)];
    const variant = whole(this.Variant);
    return {
      document: this.DocumentChoice.value === 'worksheet' ? 'worksheet' : 'table',
      digits: this.digits,
      base: whole(this.SheetBase),
      sheetDigits: whole(this.SheetDigits),
      count: this.Exercises.valueAsNumber,
      seed: this.Seed.value,
      key: this.AnswerKey.checked,
      stepsFrom: from || to,
      stepsTo: to || from,
      variant,
      everyVariant: this.EveryVariant.checked && variant > 0,
    };
  }

  // Opens on the current mode's table, or on a worksheet a link asks for;
  // a sheet's routine is the table's unless the link names another.
  Open(state: Partial<PrintState> & { digits: number }): void {
    this.digits = state.digits;
    this.SheetBase.value = String(state.base ?? 10);
    this.SheetDigits.value = String(state.sheetDigits ?? state.digits);
    if (state.document !== undefined) {
      this.DocumentChoice.value = state.document;
    }
    if (state.count !== undefined && state.count >= this.limits.fewest && state.count <= this.limits.most) {
      this.Exercises.value = String(state.count);
    }
    if (state.seed !== undefined && this.numora.IsSeedText(state.seed)) {
      this.Seed.value = state.seed;
    }
    if (state.key !== undefined) {
      this.AnswerKey.checked = state.key;
    }
    this.StepsFrom.value = state.stepsFrom ? String(state.stepsFrom) : '';
    this.StepsTo.value = state.stepsTo ? String(state.stepsTo) : '';
    this.Variant.value = state.variant ? String(state.variant) : '';
    if (state.everyVariant !== undefined) {
      this.EveryVariant.checked = state.everyVariant;
    }
    this.ShowOptions();
    this.Render();
  }

  private ShowOptions(): void {
    const worksheet = this.DocumentChoice.value === 'worksheet';
    for (const option of [
      this.Exercises,
      this.Seed,
      this.AnswerKey,
      this.SheetBase,
      this.SheetDigits,
      this.StepsFrom,
      this.StepsTo,
      this.Variant,
      this.PassMark,
    ]) {
      option.disabled = !worksheet;
    }
    for (const id of ['PractiseTheseButton', 'MoodleButton', 'GiftButton', 'Scorm12Button', 'Scorm2004Button']) {
      Element<HTMLButtonElement>(id).disabled = !worksheet;
    }
    const variant = this.State().variant;
    this.EveryVariant.disabled = !worksheet || variant === 0;
    Element('EveryVariantText').textContent = Filled(Tr('everyVariant'), Math.max(1, variant));
  }

  private Render(): void {
    const render = ++this.renders;
    this.Problem.textContent = '';
    if (this.DocumentChoice.value === 'worksheet') {
      void this.RenderWorksheet(render);
    } else {
      this.RenderTable();
    }
  }

  // The page number at the foot of every printed page, in the C++'s words.
  private NumberPages(): void {
    const [before, between, after] = JSON.parse(this.numora.FooterPartsJson()) as string[];
    const quoted = (text: string): string => JSON.stringify(text);
    const sheet = new CSSStyleSheet();
    sheet.replaceSync(
      `@page { @bottom-center { content: ${quoted(before)} counter(page) ${quoted(between)} counter(pages) ${quoted(after)}; } }`,
    );
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
  }

  // Every row of the mode's table, a page at a time under the title and
  // the header row. Ten thousand rows are written as one piece of markup,
  // which the browser reads far faster than ten thousand elements made one
  // by one (every text in it escaped); the preview lays out only the pages
  // in view.
  private RenderTable(): void {
    this.table.Recalculate(this.digits);
    const rowCount = this.table.RowCount();
    const row = (texts: string, className: string): string =>
      `<div class="${className}"><span>${Escaped(texts).replace(/\t/g, '</span><span>')}</span></div>`;
    const top = `<div class="print-title">${Escaped(this.numora.TableTitle(this.digits))}</div>${row(this.table.RowTexts(0), 'print-row print-header')}`;
    const parts: string[] = [];
    for (let first = 1; first < rowCount; first += RowsPerPage) {
      parts.push(`<section class="print-page">${top}`);
      for (let r = first; r < Math.min(first + RowsPerPage, rowCount); ++r) {
        parts.push(row(this.table.RowTexts(r), 'print-row'));
      }
      parts.push('</section>');
    }
    const pages = Made('div', 'print-table');
    pages.innerHTML = parts.join('');
    // The widths set through the style object: the page's policy reads no
    // style written in markup.
    const shares = JSON.parse(this.numora.ColumnSharesJson()) as number[];
    const whole = shares.reduce((sum, share) => sum + share, 0);
    pages.style.setProperty(
      '--print-columns',
      shares.map((share) => `${((100 * share) / whole).toFixed(3)}%`).join(' '),
    );
    this.Preview.replaceChildren(pages);
  }

  // The sheet shown, or every variant's from 1 to the one chosen: each
  // sheet in turn, then each key, as the desktop prints them.
  private async RenderWorksheet(render: number): Promise<void> {
    const state = this.State();
    const { base, sheetDigits, count, seed, key, stepsFrom, stepsTo, variant, everyVariant } = state;
    const tableRoutine = IsTableRoutine(this.modes, base, sheetDigits);
    const module = tableRoutine ? undefined : await this.routineSheets();
    const sheets: Worksheet[] = [];
    for (let v = everyVariant ? 1 : variant; v <= variant; ++v) {
      const json = module
        ? module.RoutineWorksheetJson(base, sheetDigits, count, seed, key, stepsFrom, stepsTo, v)
        : this.numora.WorksheetJson(sheetDigits, count, seed, key, stepsFrom, stepsTo, v);
      sheets.push(JSON.parse(json) as Worksheet);
      if (sheets[sheets.length - 1].error !== undefined) {
        break;
      }
    }
    if (render !== this.renders) {
      return; // a newer choice is shown, or on its way
    }
    const error = sheets.find((sheet) => sheet.error !== undefined)?.error;
    if (error !== undefined) {
      this.Problem.textContent = error;
      this.Preview.replaceChildren();
      return;
    }
    const pages = sheets.map((sheet) => this.SheetPage(sheet));
    const keys = sheets.filter((sheet) => sheet.answerKey).map((sheet) => this.KeyOf(sheet));
    if (pages.length === 1) {
      pages[0].append(...keys);
      this.Preview.replaceChildren(pages[0]);
    } else {
      this.Preview.replaceChildren(...pages, ...keys);
    }
  }

  private SheetPage(sheet: Worksheet): HTMLElement {
    const heading = Made('header', 'sheet-heading');
    heading.append(Made('h2', 'sheet-title', sheet.title), Made('span', 'sheet-seed', sheet.seed));
    const exercises = sheet.exercises.map((text) => {
      const exercise = Made('div', 'exercise');
      // Eight boxes for the table's routines; a longer routine's in rows of
      // ten, the steps needed beside the last, as the desktop prints them.
      const boxes = Made('div', 'boxes');
      const inRow = Math.min(sheet.steps, BoxesInRow);
      boxes.style.setProperty('--boxes', String(inRow));
      for (let step = 0; step < sheet.steps; ++step) {
        boxes.append(Made('span', 'box'));
        if ((step + 1) % inRow === 0 && step + 1 < sheet.steps) {
          boxes.append(Made('span', 'box-gap'));
        }
      }
      boxes.append(Made('span', 'box steps-box', sheet.stepsBox));
      exercise.append(Made('p', 'exercise-text', text), boxes);
      return exercise;
    });
    const page = Made('article', 'worksheet');
    page.append(heading, Made('p', 'name-line', sheet.nameLine), Made('p', 'rule', sheet.rule), ...exercises);
    return page;
  }

  private KeyOf(sheet: Worksheet): HTMLElement {
    const key = Made('section', 'answer-key');
    key.append(Made('h2', 'sheet-title', sheet.keyTitle));
    for (const entry of sheet.key) {
      const line = Made('p', 'key-entry');
      const pieces = Made('span', 'key-pieces');
      // A piece is never broken: a subtraction stays on one line.
      pieces.append(...entry.pieces.map((piece) => Made('span', 'key-piece', piece)));
      line.append(Made('span', 'key-label', entry.label), pieces);
      key.append(line);
    }
    return key;
  }
}
