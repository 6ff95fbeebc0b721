// Printing, as the desktop's Print window: the table of the current mode
// or a worksheet for a class, previewed in the page and printed by the
// browser, so any printer or "Save as PDF" works. The browser lays out the
// pages; the print stylesheet repeats the table's header on every page,
// keeps an exercise whole and starts the key on a page of its own. Every
// word and every exercise comes from the C++.
import type { Numora, Table, Worksheet, WorksheetLimits } from './numora';

export interface PrintState {
  document: 'table' | 'worksheet';
  digits: number;
  count: number;
  seed: string;
  key: boolean;
}

function Element<T extends HTMLElement>(id: string): T {
  return document.getElementById(id) as T;
}

function Escaped(text: string): string {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

function Made<K extends keyof HTMLElementTagNameMap>(tag: K, className: string, text = ''): HTMLElementTagNameMap[K] {
  const element = document.createElement(tag);
  element.className = className;
  element.textContent = text;
  return element;
}

export class PrintView {
  private readonly numora: Numora;
  private readonly table: Table; // its own: printing leaves the window's table as it is
  readonly limits: WorksheetLimits;
  private readonly DocumentChoice = Element<HTMLSelectElement>('DocumentChoice');
  private readonly Exercises = Element<HTMLInputElement>('Exercises');
  private readonly Seed = Element<HTMLInputElement>('Seed');
  private readonly AnswerKey = Element<HTMLInputElement>('AnswerKey');
  private readonly Preview = Element<HTMLElement>('PrintPreview');
  private readonly Problem = Element<HTMLElement>('PrintProblem');
  private digits = 4;
  onChanged: () => void = () => {};

  constructor(numora: Numora) {
    this.numora = numora;
    this.table = new numora.Table();
    this.limits = JSON.parse(numora.WorksheetLimitsJson()) as WorksheetLimits;
    this.Exercises.min = String(this.limits.fewest);
    this.Exercises.max = String(this.limits.most);
    this.Exercises.value = String(this.limits.usual);
    this.Seed.maxLength = this.limits.seedDigits;
    this.Seed.value = String(Math.floor(Math.random() * this.limits.freshSeeds));
    this.NumberPages();
    const changed = (): void => {
      this.ShowOptions();
      this.Render();
      this.onChanged();
    };
    this.DocumentChoice.addEventListener('change', changed);
    this.Exercises.addEventListener('change', changed);
    this.AnswerKey.addEventListener('change', changed);
    this.Seed.addEventListener('beforeinput', (event) => {
      if (event.inputType.startsWith('insert') && !/^\d*$/.test(event.data ?? '')) {
        event.preventDefault();
      }
    });
    this.Seed.addEventListener('change', changed);
    Element('PrintButton').addEventListener('click', () => window.print());
  }

  state(): PrintState {
    return {
      document: this.DocumentChoice.value === 'worksheet' ? 'worksheet' : 'table',
      digits: this.digits,
      count: this.Exercises.valueAsNumber,
      seed: this.Seed.value,
      key: this.AnswerKey.checked,
    };
  }

  // Opens on the current mode's table, or on a worksheet a link asks for.
  open(state: Partial<PrintState> & { digits: number }): void {
    this.digits = state.digits;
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
    this.ShowOptions();
    this.Render();
  }

  private ShowOptions(): void {
    const worksheet = this.DocumentChoice.value === 'worksheet';
    for (const option of [this.Exercises, this.Seed, this.AnswerKey]) {
      option.disabled = !worksheet;
    }
  }

  private Render(): void {
    this.Problem.textContent = '';
    if (this.DocumentChoice.value === 'worksheet') {
      this.RenderWorksheet();
    } else {
      this.RenderTable();
    }
  }

  // The page number at the foot of every printed page, in the C++'s words.
  private NumberPages(): void {
    const [before, between, after] = JSON.parse(this.numora.FooterPartsJson()) as string[];
    const quoted = (text: string): string => JSON.stringify(text);
    const sheet = new CSSStyleSheet();
    sheet.replaceSync(`@page { @bottom-center { content: ${quoted(before)} counter(page) ${quoted(between)} counter(pages) ${quoted(after)}; } }`);
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
  }

  // Every row of the mode's table under a header that the browser repeats
  // on every page. Ten thousand rows are written as one piece of markup,
  // which the browser reads far faster than it takes ten thousand elements
  // made one by one; every text in it is escaped.
  private RenderTable(): void {
    this.table.Recalculate(this.digits);
    const rowCount = this.table.RowCount();
    const header = this.table.RowTexts(0).split('\t');
    const parts = [`<thead><tr><th colspan="${header.length}" class="print-title">${Escaped(this.numora.TableTitle(this.digits))}</th></tr><tr>`];
    for (const text of header) {
      parts.push(`<th scope="col">${Escaped(text)}</th>`);
    }
    parts.push('</tr></thead><tbody>');
    for (let row = 1; row < rowCount; ++row) {
      parts.push(`<tr><td>${Escaped(this.table.RowTexts(row)).replace(/\t/g, '</td><td>')}</td></tr>`);
    }
    parts.push('</tbody>');
    const table = Made('table', 'print-table');
    table.innerHTML = parts.join('');
    // The widths set through the style object: the page's policy reads no
    // style written in markup.
    const shares = JSON.parse(this.numora.ColumnSharesJson()) as number[];
    const whole = shares.reduce((sum, share) => sum + share, 0);
    const columns = document.createElement('colgroup');
    for (const share of shares) {
      const column = document.createElement('col');
      column.style.width = `${((100 * share) / whole).toFixed(3)}%`;
      columns.append(column);
    }
    table.prepend(columns);
    this.Preview.replaceChildren(table);
  }

  private RenderWorksheet(): void {
    const sheet = JSON.parse(this.numora.WorksheetJson(this.digits, this.Exercises.valueAsNumber, this.Seed.value, this.AnswerKey.checked)) as Worksheet;
    if (sheet.error !== undefined) {
      this.Problem.textContent = sheet.error;
      this.Preview.replaceChildren();
      return;
    }
    const heading = Made('header', 'sheet-heading');
    heading.append(Made('h2', 'sheet-title', sheet.title), Made('span', 'sheet-seed', sheet.seed));
    const exercises = sheet.exercises.map((text) => {
      const exercise = Made('div', 'exercise');
      const boxes = Made('div', 'boxes');
      for (let step = 0; step < sheet.steps; ++step) {
        boxes.append(Made('span', 'box'));
      }
      boxes.append(Made('span', 'box steps-box', sheet.stepsBox));
      exercise.append(Made('p', 'exercise-text', text), boxes);
      return exercise;
    });
    const page = Made('article', 'worksheet');
    page.append(heading, Made('p', 'name-line', sheet.nameLine), Made('p', 'rule', sheet.rule), ...exercises);
    if (sheet.answerKey) {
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
      page.append(key);
    }
    this.Preview.replaceChildren(page);
  }
}
