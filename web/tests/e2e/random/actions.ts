// What people do to the page, as fast-check commands: each waits a random
// pause first (none, a little, or as long as a survey), does its action as
// a hand would (keys, clicks, pastes, typing fast or slow), updates the
// model, lets the page settle and checks the page against the model.
import fc from 'fast-check';
import type { BrowserContext, Page } from 'playwright-core';
import { expect } from 'vitest';
import { ReadAddress } from '../../../src/shared/address';
import { ExpectedAddress, Highest, IsStartValue, NewModel, type Model } from './model';

export interface Real {
  page: Page;
  context: BrowserContext;
  errors: string[];
  downloads: number;
  done: string[]; // the actions taken so far, for a failure to list
}

type Speed = 'fast' | 'slow' | 'paste';
const Modes = [3, 4];

async function Pause(ms: number): Promise<void> {
  if (ms > 0) {
    await new Promise((done) => setTimeout(done, ms));
  }
}

// Types `text` into the element with focus, as asked.
async function TypeText(page: Page, text: string, speed: Speed): Promise<void> {
  if (speed === 'paste') {
    await page.keyboard.insertText(text);
  } else {
    await page.keyboard.type(text, { delay: speed === 'slow' ? 40 : 0 });
  }
}

async function Replace(page: Page, selector: string, text: string, speed: Speed): Promise<void> {
  await page.focus(selector);
  await page.keyboard.press('ControlOrMeta+a');
  await page.keyboard.press('Backspace');
  await TypeText(page, text, speed);
}

// The page at rest: its module and view loaded, the view its address
// names on show, no survey running, the address written a frame after
// what is shown.
export async function Settle(page: Page): Promise<void> {
  try {
    await SettleOnce(page);
  } catch (error) {
    // The page went on to a new document (a language taken from the
    // address): settle there.
    if (!/destroyed|navigat/i.test(String(error))) {
      throw error;
    }
    await page.waitForLoadState('load');
    await SettleOnce(page);
  }
}

async function SettleOnce(page: Page): Promise<void> {
  const settled = page.waitForFunction(
    () => {
      if (document.body.dataset.ready !== 'true') {
        return false;
      }
      // A link to another view shows the table while that view's code loads.
      const named = location.hash.slice(1).split('&')[0];
      const view =
        { explore: 'ExploreView', print: 'PrintView', worksheet: 'PrintView', practice: 'PracticeView' }[named] ??
        'TableView';
      if (document.getElementById(view)!.hidden) {
        return false;
      }
      const explore = document.getElementById('ExploreView')!;
      if (explore.hidden) {
        return true;
      }
      return explore.getAttribute('aria-busy') !== 'true' && document.getElementById('Summary')!.textContent !== '';
    },
    null,
    { timeout: 30_000, polling: 'raf' },
  );
  await settled.catch(async (error: Error) => {
    // Say what the page was stuck on.
    const state = await page.evaluate(() => ({
      hash: location.hash,
      ready: document.body.dataset.ready,
      busy: document.getElementById('ExploreView')!.getAttribute('aria-busy'),
      view: [...document.querySelectorAll<HTMLElement>('.view')].find((view) => !view.hidden)?.id,
      summary: document.getElementById('Summary')!.textContent,
    }));
    throw new Error(`${error.message}: ${JSON.stringify(state)}`);
  });
  await page.evaluate(
    () =>
      new Promise<void>((done) =>
        requestAnimationFrame(() => setTimeout(() => requestAnimationFrame(() => setTimeout(done)))),
      ),
  );
}

interface Shown {
  hash: string;
  view: string;
  dialog: string;
  digits: number;
  field: string;
  currentStart: string;
  base: string;
  exploreDigits: string;
  summary: string;
  colour: string;
  document: string;
  count: string;
  seed: string;
  key: boolean;
  practiceSeed: string;
  lang: string;
  focusFault: string;
  frame: number;
}

async function ReadShown(page: Page): Promise<Shown> {
  return page.evaluate(async () => {
    const byId = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;
    const grid = byId('DataSG');
    const cell = document.getElementById(grid.getAttribute('aria-activedescendant') ?? '');
    const row = cell?.parentElement;
    const active = document.activeElement as HTMLElement | null;
    let focusFault = '';
    if (active !== null && active !== document.body) {
      const hidden = active.closest('[hidden]') !== null || active.closest('dialog:not([open])') !== null;
      const disabled = (active as HTMLInputElement).disabled === true;
      if (hidden || disabled) {
        focusFault = `${active.id || active.tagName}${hidden ? ' hidden' : ''}${disabled ? ' disabled' : ''}`;
      }
    }
    const start = performance.now();
    await new Promise((done) => requestAnimationFrame(done));
    return {
      hash: location.hash,
      view: [...document.querySelectorAll<HTMLElement>('.view')].find((view) => !view.hidden)?.id ?? '',
      dialog: document.querySelector('dialog[open]')?.id ?? '',
      digits: byId<HTMLInputElement>('D3RadioButton').checked ? 3 : 4,
      field: byId<HTMLInputElement>('NumIO').value,
      currentStart: row?.querySelector('[aria-colindex="2"]')?.textContent ?? '',
      base: byId<HTMLInputElement>('Base').value,
      exploreDigits: byId<HTMLInputElement>('Digits').value,
      summary: byId('Summary').textContent ?? '',
      colour: byId<HTMLSelectElement>('ColourChoice').value,
      document: byId<HTMLSelectElement>('DocumentChoice').value,
      count: byId<HTMLInputElement>('Exercises').value,
      seed: byId<HTMLInputElement>('Seed').value,
      key: byId<HTMLInputElement>('AnswerKey').checked,
      practiceSeed: byId('PracticeSeed').textContent ?? '',
      lang: document.documentElement.lang,
      focusFault,
      frame: performance.now() - start,
    };
  });
}

// A count of digits as English names a routine: "Base 12, 1 digit".
function RoutineName(base: number, digits: number): string {
  return `Base ${base}, ${digits} ${digits === 1 ? 'digit' : 'digits'}`;
}

function Normalised(hash: string): ReturnType<typeof ReadAddress> {
  const address = ReadAddress(hash, Modes);
  return address.start === undefined ? address : { ...address, start: String(Number(address.start)) };
}

// After an action the page settles, then shows what the model says and
// nothing has gone wrong on the way.
export async function Check(model: Model, real: Real): Promise<void> {
  const { page } = real;
  await Settle(page);
  await expect.poll(() => real.downloads, { timeout: 5_000 }).toBe(model.downloads); // no file but those asked for
  const shown = await ReadShown(page);
  expect(real.errors, 'the console').toEqual([]);
  expect(shown.focusFault, 'the focus is on a control that can take it').toBe('');
  expect(shown.frame, 'a frame within 250 ms').toBeLessThan(250);
  expect(shown.dialog, 'the dialog').toBe({ none: '', about: 'InfoForm', error: 'ErrorDisplay' }[model.dialog]);
  expect(shown.view).toBe(
    { table: 'TableView', explore: 'ExploreView', print: 'PrintView', practice: 'PracticeView' }[model.view],
  );
  expect(shown.lang).toBe(model.language);
  expect(Normalised(shown.hash), 'the address').toEqual(Normalised(ExpectedAddress(model)));
  expect(shown.digits, 'the mode').toBe(model.table.digits);
  expect(shown.field, 'the start value field').toBe(model.table.field);
  if (model.table.found !== undefined && model.view === 'table') {
    expect(Number(shown.currentStart), 'the current row').toBe(model.table.found);
  }
  if (model.view === 'explore') {
    const explore = model.explore!;
    expect([shown.base, shown.exploreDigits], 'Explore’s fields').toEqual([explore.baseText, explore.digitsText]);
    if (model.language === 'en') {
      expect(shown.summary, 'the routine shown').toMatch(
        new RegExp(`^${RoutineName(explore.asked.base, explore.asked.digits)}: `),
      );
    }
    expect(shown.colour).toBe(explore.colour);
  }
  if (model.view === 'print') {
    const print = model.print!;
    expect([shown.document, shown.count, shown.seed, shown.key], 'Print’s options').toEqual([
      print.document,
      String(print.count),
      print.seed,
      print.key,
    ]);
  }
  if (model.view === 'practice') {
    expect(shown.practiceSeed).toMatch(new RegExp(`\\b${model.practice!.seed}$`));
  }
}

// The model as the page shows it after it was reloaded or went through its
// history: every view's state comes from the address, typed text is gone.
async function ModelFromPage(model: Model, real: Real): Promise<void> {
  await Settle(real.page);
  const shown = await ReadShown(real.page);
  const address = ReadAddress(shown.hash, Modes);
  model.language = shown.lang;
  model.linked = address.lang;
  model.dialog = 'none';
  model.table.digits = shown.digits as 3 | 4;
  model.table.field = shown.field;
  model.table.found = address.start === undefined ? undefined : Number(address.start);
  const views: Record<string, Model['view']> = { ExploreView: 'explore', PrintView: 'print', PracticeView: 'practice' };
  model.view = views[shown.view] ?? 'table';
  // A view not on show may not exist in this document: what it holds is
  // read off the page when it is next opened.
  model.explore =
    model.view === 'explore'
      ? {
          baseText: shown.base,
          digitsText: shown.exploreDigits,
          asked: { base: Number(shown.base), digits: Number(shown.exploreDigits) },
          colour: shown.colour as 'steps',
        }
      : undefined;
  model.print =
    model.view === 'print'
      ? { document: shown.document as 'table', count: Number(shown.count), seed: shown.seed, key: shown.key }
      : undefined;
  if (model.view === 'practice') {
    model.practice = { base: address.base ?? 10, digits: address.digits!, count: address.count!, seed: address.seed! };
  }
}

// The first failure, said at once: shrinking it may take longer than the run has.
let reported = false;
export function Report(real: Real, error: unknown): void {
  if (!reported) {
    reported = true;
    console.log(
      `first failure, at action ${Done.actions + 1} of the run, after: ${real.done.join('; ')}\n${String(error)}`,
    );
  }
}

// How many actions the runs have done, for the test to report.
export const Done = { actions: 0 };

abstract class Action implements fc.AsyncCommand<Model, Real> {
  constructor(readonly pause: number) {}
  abstract check(model: Readonly<Model>): boolean;
  abstract act(model: Model, real: Real): Promise<void>;
  abstract name(): string;
  async run(model: Model, real: Real): Promise<void> {
    await Pause(this.pause);
    real.done.push(this.toString());
    try {
      await this.act(model, real);
      if (++Done.actions % 1000 === 0) {
        console.log(`${Done.actions} actions`); // for a long run's log
      }
      // A person who acts at once does not look in between: the next action
      // may come mid-survey. One who paused looks, and the page is checked.
      if (this.pause > 0) {
        await Check(model, real);
      }
    } catch (error) {
      Report(real, error);
      throw new Error(`after: ${real.done.join('; ')}`, { cause: error });
    }
  }
  toString(): string {
    return `${this.name()}${this.pause > 0 ? ` after ${this.pause} ms` : ''}`;
  }
}

const InTable = (model: Readonly<Model>): boolean => model.view === 'table' && model.dialog === 'none';

class ModeClick extends Action {
  constructor(
    pause: number,
    readonly digits: 3 | 4,
  ) {
    super(pause);
  }
  check(model: Readonly<Model>): boolean {
    return InTable(model);
  }
  name(): string {
    return `click ${this.digits} Digits`;
  }
  async act(model: Model, { page }: Real): Promise<void> {
    await page.click(this.digits === 3 ? '#D3RadioButton' : '#D4RadioButton');
    model.table = { digits: this.digits, field: String(Highest[this.digits]), found: undefined };
  }
}

class Find extends Action {
  constructor(
    pause: number,
    readonly text: string,
    readonly how: 'enter' | 'button' | 'none',
    readonly speed: Speed,
  ) {
    super(pause);
  }
  check(model: Readonly<Model>): boolean {
    return InTable(model);
  }
  name(): string {
    return `type '${this.text}' (${this.speed}) into the field${this.how === 'none' ? '' : `, ${this.how === 'enter' ? 'Enter' : 'click Find'}`}`;
  }
  async act(model: Model, { page }: Real): Promise<void> {
    await Replace(page, '#NumIO', this.text, this.speed);
    model.table.field = this.text;
    if (this.how === 'none') {
      return;
    }
    if (this.how === 'enter') {
      await page.keyboard.press('Enter');
    } else {
      await page.click('#FindButton');
    }
    const value = Number(this.text);
    if (this.text === '') {
      model.dialog = 'error';
    } else if (IsStartValue(value, model.table.digits)) {
      model.table.found = value;
    }
  }
}

class CloseDialog extends Action {
  constructor(
    pause: number,
    readonly key: 'Escape' | 'Enter',
  ) {
    super(pause);
  }
  check(model: Readonly<Model>): boolean {
    return model.dialog !== 'none';
  }
  name(): string {
    return `press ${this.key} in the dialog`;
  }
  async act(model: Model, { page }: Real): Promise<void> {
    await page.keyboard.press(this.key);
    model.dialog = 'none';
  }
}

class About extends Action {
  constructor(
    pause: number,
    readonly via: 'button' | 'F1',
  ) {
    super(pause);
  }
  check(model: Readonly<Model>): boolean {
    return InTable(model);
  }
  name(): string {
    return `open About (${this.via})`;
  }
  async act(model: Model, { page }: Real): Promise<void> {
    if (this.via === 'F1') {
      await page.keyboard.press('F1');
    } else {
      await page.click('#AboutButton');
    }
    model.dialog = 'about';
  }
}

class Save extends Action {
  constructor(
    pause: number,
    readonly via: 'button' | 'Ctrl+S',
  ) {
    super(pause);
  }
  check(model: Readonly<Model>): boolean {
    return InTable(model);
  }
  name(): string {
    return `save the table (${this.via})`;
  }
  async act(model: Model, { page }: Real): Promise<void> {
    if (this.via === 'Ctrl+S') {
      await page.keyboard.press('Control+s');
    } else {
      await page.click('#SaveBitBtn');
    }
    ++model.downloads;
  }
}

class Open extends Action {
  constructor(
    pause: number,
    readonly view: 'explore' | 'print' | 'practice',
    readonly via: 'button' | 'key',
  ) {
    super(pause);
  }
  check(model: Readonly<Model>): boolean {
    return InTable(model);
  }
  name(): string {
    return `open ${this.view} (${this.via})`;
  }
  async act(model: Model, real: Real): Promise<void> {
    const { page } = real;
    const key = { explore: '', print: 'Control+p', practice: 'F2' }[this.view];
    if (this.via === 'key' && key !== '') {
      await page.keyboard.press(key);
    } else {
      await page.click(
        { explore: '#ExploreButton', print: '#PrintViewButton', practice: '#PracticeButton' }[this.view],
      );
    }
    model.view = this.view;
    if (this.view === 'explore') {
      await page.waitForSelector('#ExploreView:not([hidden])');
      const digits = String(model.table.digits);
      // Typed text not yet asked for stays in its field; unknown after a
      // reload or the browser's history, it is read off the page.
      const before = model.explore;
      if (before === undefined) {
        await Settle(page);
        const shown = await ReadShown(page);
        model.explore = {
          baseText: shown.base,
          digitsText: shown.exploreDigits,
          asked: { base: 10, digits: model.table.digits },
          colour: shown.colour as 'steps',
        };
        return;
      }
      model.explore = {
        baseText: before.baseText !== String(before.asked.base) ? before.baseText : '10',
        digitsText: before.digitsText !== String(before.asked.digits) ? before.digitsText : digits,
        asked: { base: 10, digits: model.table.digits },
        colour: before.colour,
      };
    } else if (this.view === 'print') {
      await page.waitForSelector('#PrintView:not([hidden])');
      const shown = await ReadShown(page);
      model.print = {
        document: 'table',
        count: model.print?.count ?? Number(shown.count),
        seed: model.print?.seed ?? shown.seed,
        key: model.print?.key ?? true,
      };
    } else {
      await page.waitForSelector('#PracticeView:not([hidden]) #ExerciseHeading:not(:empty)');
      const seed = (await page.locator('#PracticeSeed').textContent())!.replace(/\D+/g, '');
      model.practice = { base: 10, digits: model.table.digits, count: 10, seed }; // the worksheet's usual count
    }
  }
}

// The focus leaves Explore's field typed into: the routine typed is asked for.
function LeaveField(explore: NonNullable<Model['explore']>): void {
  if (explore.typing !== undefined) {
    explore.asked = { base: Number(explore.baseText), digits: Number(explore.digitsText) };
    explore.typing = undefined;
  }
}

class Back extends Action {
  check(model: Readonly<Model>): boolean {
    return model.view !== 'table' && model.dialog === 'none';
  }
  name(): string {
    return 'back to the table';
  }
  async act(model: Model, { page }: Real): Promise<void> {
    await page.click(
      { explore: '#ExploreBack', print: '#PrintBack', practice: '#PracticeBack', table: '' }[model.view],
    );
    if (model.view === 'explore') {
      LeaveField(model.explore!);
    }
    model.view = 'table';
  }
}

// How many gap vectors the survey of a routine walks: the multisets of
// digits/2 gaps in base - 1 values.
function GapVectors(base: number, digits: number): number {
  let count = 1;
  for (let i = 1; i < base; ++i) {
    count = (count * (Math.floor(digits / 2) + i)) / i;
  }
  return count;
}

class ExploreField extends Action {
  constructor(
    pause: number,
    readonly field: 'Base' | 'Digits',
    readonly value: number,
    readonly commit: 'Enter' | 'Tab' | 'none',
    readonly speed: Speed,
  ) {
    super(pause);
  }
  // Not a survey of minutes (base 16 with 24 digits walks 17 million gap
  // vectors): a person waits that out or cancels it, and the run would only
  // wait. Past the survey's limits (some billions) the page says so at once.
  check(model: Readonly<Model>): boolean {
    if (model.view !== 'explore') {
      return false;
    }
    const explore = model.explore!;
    const base = this.field === 'Base' ? this.value : Number(explore.baseText);
    const digits = this.field === 'Digits' ? this.value : Number(explore.digitsText);
    const work = GapVectors(base, digits);
    return work <= 1e6 || work > 13e9;
  }
  name(): string {
    return `type ${this.value} (${this.speed}) into ${this.field}${this.commit === 'none' ? '' : `, ${this.commit}`}`;
  }
  async act(model: Model, { page }: Real): Promise<void> {
    const explore = model.explore!;
    if (explore.typing !== this.field) {
      LeaveField(explore);
    }
    await Replace(page, `#${this.field}`, String(this.value), this.speed);
    if (this.field === 'Base') {
      explore.baseText = String(this.value);
    } else {
      explore.digitsText = String(this.value);
    }
    if (this.commit === 'none') {
      explore.typing = this.field;
      return;
    }
    await page.keyboard.press(this.commit);
    explore.typing = undefined;
    explore.asked = { base: Number(explore.baseText), digits: Number(explore.digitsText) };
  }
}

class Colour extends Action {
  constructor(
    pause: number,
    readonly colour: 'steps' | 'attractor',
  ) {
    super(pause);
  }
  check(model: Readonly<Model>): boolean {
    return model.view === 'explore';
  }
  name(): string {
    return `colour by ${this.colour}`;
  }
  async act(model: Model, { page }: Real): Promise<void> {
    await page.selectOption('#ColourChoice', this.colour);
    model.explore!.colour = this.colour;
  }
}

class PrintOption extends Action {
  constructor(
    pause: number,
    readonly option: 'document' | 'count' | 'seed' | 'key',
    readonly value: number,
  ) {
    super(pause);
  }
  check(model: Readonly<Model>): boolean {
    return model.view === 'print' && (this.option === 'document' || model.print!.document === 'worksheet');
  }
  name(): string {
    return `set Print's ${this.option} (${this.value})`;
  }
  async act(model: Model, { page }: Real): Promise<void> {
    const print = model.print!;
    if (this.option === 'document') {
      print.document = this.value % 2 === 0 ? 'table' : 'worksheet';
      await page.selectOption('#DocumentChoice', print.document);
    } else if (this.option === 'count') {
      print.count = 1 + (this.value % 60);
      await page.fill('#Exercises', String(print.count));
      await page.keyboard.press('Enter');
      await page.locator('#Exercises').dispatchEvent('change');
    } else if (this.option === 'seed') {
      print.seed = String(this.value);
      await page.fill('#Seed', print.seed);
      await page.locator('#Seed').dispatchEvent('change');
    } else {
      print.key = !print.key;
      await page.click('#AnswerKey');
    }
  }
}

class PractiseThese extends Action {
  check(model: Readonly<Model>): boolean {
    return model.view === 'print' && model.print!.document === 'worksheet';
  }
  name(): string {
    return 'Practise these';
  }
  async act(model: Model, { page }: Real): Promise<void> {
    await page.click('#PractiseTheseButton');
    // As Open does: the view comes once its code has loaded (after a reload, a moment).
    await page.waitForSelector('#PracticeView:not([hidden]) #ExerciseHeading:not(:empty)');
    const print = model.print!;
    model.view = 'practice';
    model.practice = { base: 10, digits: model.table.digits, count: print.count, seed: print.seed };
  }
}

class PracticeType extends Action {
  constructor(
    pause: number,
    readonly field: number,
    readonly text: string,
    readonly enter: boolean,
  ) {
    super(pause);
  }
  check(model: Readonly<Model>): boolean {
    return model.view === 'practice';
  }
  name(): string {
    return `type '${this.text}' into step field ${this.field + 1}${this.enter ? ', Enter' : ''}`;
  }
  async act(_model: Model, { page }: Real): Promise<void> {
    const id = ['#LargestFirst', '#SmallestFirst', '#Difference'][this.field];
    if (await page.locator(id).isDisabled()) {
      return;
    }
    await Replace(page, id, this.text, 'fast');
    if (!this.enter) {
      expect(await page.locator(id).inputValue(), 'typed text stays').toBe(this.text);
      return;
    }
    await page.keyboard.press('Enter');
  }
}

class NewExercises extends Action {
  check(model: Readonly<Model>): boolean {
    return model.view === 'practice';
  }
  name(): string {
    return 'New exercises';
  }
  async act(model: Model, { page }: Real): Promise<void> {
    const before = await page.locator('#PracticeSeed').textContent();
    await page.click('#NewExercisesButton');
    await page
      .waitForFunction((text) => document.getElementById('PracticeSeed')!.textContent !== text, before, {
        timeout: 5_000,
      })
      .catch(() => {});
    model.practice!.seed = (await page.locator('#PracticeSeed').textContent())!.replace(/\D+/g, '');
  }
}

class Language extends Action {
  constructor(
    pause: number,
    readonly tag: string,
  ) {
    super(pause);
  }
  check(model: Readonly<Model>): boolean {
    return InTable(model);
  }
  name(): string {
    return `choose the language ${this.tag}`;
  }
  async act(model: Model, real: Real): Promise<void> {
    await Promise.all([real.page.waitForEvent('load'), real.page.selectOption('#LanguageChoice', this.tag)]);
    // A new entry after the one on show, those ahead of it gone; none when
    // the link already names the language (the same address again).
    if (model.linked !== this.tag) {
      model.history = { pushed: model.history.pushed - model.history.back + 1, back: 0 };
    }
    model.language = this.tag;
    model.linked = this.tag;
    await ModelFromPage(model, real);
  }
}

class Reload extends Action {
  check(model: Readonly<Model>): boolean {
    return model.dialog === 'none';
  }
  name(): string {
    return 'reload';
  }
  async act(model: Model, real: Real): Promise<void> {
    await real.page.reload();
    await ModelFromPage(model, real);
  }
}

class History extends Action {
  constructor(
    pause: number,
    readonly way: 'back' | 'forward',
  ) {
    super(pause);
  }
  // Within the run's own entries: never off the page.
  check(model: Readonly<Model>): boolean {
    const { pushed, back } = model.history;
    return model.dialog === 'none' && (this.way === 'back' ? back < pushed : back > 0);
  }
  name(): string {
    return `the browser's ${this.way}`;
  }
  async act(model: Model, real: Real): Promise<void> {
    await (this.way === 'back' ? real.page.goBack() : real.page.goForward());
    model.history.back += this.way === 'back' ? 1 : -1;
    await ModelFromPage(model, real);
  }
}

class Resize extends Action {
  constructor(
    pause: number,
    readonly phone: boolean,
  ) {
    super(pause);
  }
  check(): boolean {
    return true;
  }
  name(): string {
    return this.phone ? "resize to a phone's width" : 'resize to a desktop';
  }
  async act(_model: Model, { page }: Real): Promise<void> {
    await page.setViewportSize(this.phone ? { width: 390, height: 780 } : { width: 1200, height: 800 });
  }
}

// The browser's zoom: a smaller page in CSS pixels, drawn finer.
class Zoom extends Action {
  constructor(
    pause: number,
    readonly zoom: number,
  ) {
    super(pause);
  }
  check(): boolean {
    return true;
  }
  name(): string {
    return `zoom to ${this.zoom * 100}%`;
  }
  async act(_model: Model, { page, context }: Real): Promise<void> {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setDeviceMetricsOverride', {
      width: Math.round(1200 / this.zoom),
      height: Math.round(800 / this.zoom),
      deviceScaleFactor: this.zoom,
      mobile: false,
    });
    await cdp.detach();
  }
}

// Mostly no pause or a short one; now and then as long as a survey.
const PauseArb = fc.oneof(
  { weight: 12, arbitrary: fc.constant(0) },
  { weight: 6, arbitrary: fc.integer({ min: 1, max: 120 }) },
  { weight: 1, arbitrary: fc.integer({ min: 121, max: 1200 }) },
);
const SpeedArb = fc.constantFrom<Speed>('fast', 'slow', 'paste');

// Weighted as people use the page: typing and clicks most; a reload,
// another language, the browser's history, resizing and zoom, which are
// always possible, now and then.
export const Commands = [
  { weight: 6, arbitrary: fc.tuple(PauseArb, fc.constantFrom<3 | 4>(3, 4)).map(([p, d]) => new ModeClick(p, d)) },
  {
    weight: 12,
    arbitrary: fc
      .tuple(
        PauseArb,
        fc.oneof(fc.integer({ min: 0, max: 10000 }).map(String), fc.constant('')),
        fc.constantFrom<'enter' | 'button' | 'none'>('enter', 'button', 'none'),
        SpeedArb,
      )
      .map(([p, t, h, s]) => new Find(p, t, h, s)),
  },
  {
    weight: 4,
    arbitrary: fc
      .tuple(PauseArb, fc.constantFrom<'Escape' | 'Enter'>('Escape', 'Enter'))
      .map(([p, k]) => new CloseDialog(p, k)),
  },
  {
    weight: 4,
    arbitrary: fc.tuple(PauseArb, fc.constantFrom<'button' | 'F1'>('button', 'F1')).map(([p, v]) => new About(p, v)),
  },
  {
    weight: 2,
    arbitrary: fc
      .tuple(PauseArb, fc.constantFrom<'button' | 'Ctrl+S'>('button', 'Ctrl+S'))
      .map(([p, v]) => new Save(p, v)),
  },
  {
    weight: 8,
    arbitrary: fc
      .tuple(
        PauseArb,
        fc.constantFrom<'explore' | 'print' | 'practice'>('explore', 'print', 'practice'),
        fc.constantFrom<'button' | 'key'>('button', 'key'),
      )
      .map(([p, v, k]) => new Open(p, v, k)),
  },
  { weight: 6, arbitrary: PauseArb.map((p) => new Back(p)) },
  {
    weight: 10,
    arbitrary: fc
      .tuple(
        PauseArb,
        fc.constantFrom<'Base' | 'Digits'>('Base', 'Digits'),
        fc.oneof(
          { weight: 8, arbitrary: fc.integer({ min: 2, max: 8 }) },
          { weight: 3, arbitrary: fc.integer({ min: 9, max: 16 }) },
          { weight: 1, arbitrary: fc.integer({ min: 17, max: 26 }) },
        ),
        fc.constantFrom<'Enter' | 'Tab' | 'none'>('Enter', 'Enter', 'Tab', 'none'),
        SpeedArb,
      )
      .map(([p, f, v, c, s]) => new ExploreField(p, f, v, c, s)),
  },
  {
    weight: 4,
    arbitrary: fc
      .tuple(PauseArb, fc.constantFrom<'steps' | 'attractor'>('steps', 'attractor'))
      .map(([p, c]) => new Colour(p, c)),
  },
  {
    weight: 6,
    arbitrary: fc
      .tuple(
        PauseArb,
        fc.constantFrom<'document' | 'count' | 'seed' | 'key'>('document', 'count', 'seed', 'key'),
        fc.nat({ max: 999999 }),
      )
      .map(([p, o, v]) => new PrintOption(p, o, v)),
  },
  { weight: 2, arbitrary: PauseArb.map((p) => new PractiseThese(p)) },
  {
    weight: 12,
    arbitrary: fc
      .tuple(PauseArb, fc.integer({ min: 0, max: 2 }), fc.stringMatching(/^\d{0,5}$/), fc.boolean())
      .map(([p, f, t, e]) => new PracticeType(p, f, t, e)),
  },
  { weight: 2, arbitrary: PauseArb.map((p) => new NewExercises(p)) },
  {
    weight: 1,
    arbitrary: fc.tuple(PauseArb, fc.constantFrom('en', 'de', 'hi', 'zh-CN')).map(([p, t]) => new Language(p, t)),
  },
  { weight: 1, arbitrary: PauseArb.map((p) => new Reload(p)) },
  {
    weight: 2,
    arbitrary: fc
      .tuple(PauseArb, fc.constantFrom<'back' | 'forward'>('back', 'forward'))
      .map(([p, w]) => new History(p, w)),
  },
  { weight: 1, arbitrary: fc.tuple(PauseArb, fc.boolean()).map(([p, phone]) => new Resize(p, phone)) },
  { weight: 1, arbitrary: fc.tuple(PauseArb, fc.constantFrom(1, 1.25, 2)).map(([p, z]) => new Zoom(p, z)) },
];

export { NewModel };
