// Demonstrate, as the desktop's Demonstrate window: a teacher shows the
// routine on a projector, one sub-step a key. The C++ makes every sub-step
// (the number, its digits largest and smallest first, the subtraction
// column by column with each borrow, the difference moved up) and the
// sentence that says it; this view writes them as on the board, moves each
// new part into place and hands the sentence to screen readers.
//
// Right, Space or Page Down go on (a presentation clicker sends Page Down
// and Page Up); Left or Page Up go back; Home and End go to the start and
// the end; a digit or letter typed goes to the Start field, Enter starts
// from it. "What comes next?" (N) shows each new part as "?" until the
// next key, so that the class answers first.
import type { Routine } from '../explore/explore';
import { Element, Made } from '../shared/dom';
import { Tr } from '../shared/language';
import type { DemonstrationColumn, DemonstrationShown, DemonstrationSubStep, ExploreModule } from '../shared/numora';
import './demonstrate.css';

export interface DemonstrateState extends Routine {
  start: string; // the first number, as the C++ writes it
}

type Shown = Extract<DemonstrationShown, { subSteps: unknown }>;

// The written rows, top to bottom, each a cell a digit.
type Row = 'number' | 'largest' | 'smallest' | 'difference';
const Rows: readonly Row[] = ['number', 'largest', 'smallest', 'difference'];

// How a sub-step comes on screen: at once (opened, or gone back to), as
// the next one, or its hidden part revealed.
type Arrival = 'at once' | 'next' | 'revealed';

// Where Demonstrate starts unless asked: the four-digit table's at 3524, a
// step with columns that borrow and one that does not; any other at a one
// and zeros, whose first step borrows through all the zeros.
function UsualStart({ base, digits }: Routine): string {
  return base === 10 && digits === 4 ? '3524' : '1'.padEnd(digits, '0');
}

// Whether Demonstrate takes the routine at all: for one it does not, the
// C++'s sentence is empty.
export function Demonstrable(numora: ExploreModule, routine: Routine): boolean {
  const shown = JSON.parse(numora.DemonstrationJson(routine.base, routine.digits, '')) as DemonstrationShown;
  return !('error' in shown && shown.error === '');
}

// For each of `to`'s digits, the place in `from` it moves from: the same
// digit, each used once; `fromRight` for a row written in the other order.
function Sources(from: string, to: string, fromRight: boolean): number[] {
  const used = new Set<number>();
  return [...to].map((digit) => {
    const places = [...from].map((_, i) => (fromRight ? from.length - 1 - i : i));
    const place = places.find((i) => from[i] === digit && !used.has(i)) ?? -1;
    used.add(place);
    return place;
  });
}

export class DemonstrateView {
  private readonly numora: ExploreModule;
  private readonly View = Element<HTMLElement>('DemonstrateView');
  private readonly Stage = Element<HTMLElement>('DemonstrateStage');
  private readonly Sum = Element<HTMLElement>('DemonstrateSum');
  private readonly Route = Element<HTMLElement>('DemonstrateRoute');
  private readonly Said = Element<HTMLElement>('DemonstrateSaid');
  private readonly Start = Element<HTMLInputElement>('DemonstrateStart');
  private readonly Problem = Element<HTMLElement>('DemonstrateProblem');
  private readonly WhatComesNext = Element<HTMLButtonElement>('WhatComesNext');
  private readonly FullScreen = Element<HTMLButtonElement>('FullScreenButton');
  private routine: Routine = { base: 10, digits: 4 };
  private subSteps: DemonstrationSubStep[] = [];
  private columns: DemonstrationColumn[][] = [];
  private at = 0;
  private hiding = false; // the sub-step's new part is a "?" until the next key
  // The written subtraction's cells, each row's from the left; made for the
  // routine's width, so that nothing moves but what the sub-step moves.
  private readonly cells = new Map<Row, HTMLElement[]>();
  private sign: HTMLElement = Made('span', '');
  private rule: HTMLElement = Made('span', '');
  onChanged: () => void = () => {};

  constructor(numora: ExploreModule) {
    this.numora = numora;
    this.View.addEventListener('keydown', (event) => this.Key(event));
    this.Start.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        this.StartFromField();
      } else if (event.key === 'Escape') {
        event.preventDefault();
        this.Start.value = this.State().start;
        this.Unmark();
        this.Stage.focus();
      }
    });
    Element('DemonstrateStartButton').addEventListener('click', () => this.StartFromField());
    this.WhatComesNext.addEventListener('click', () => this.ToggleWhatComesNext());
    // A button is pressed by Space as the key comes up: that press is none.
    this.WhatComesNext.addEventListener('keyup', (event) => {
      if (event.key === ' ') {
        event.preventDefault();
      }
    });
    this.FullScreen.hidden = !document.fullscreenEnabled;
    this.FullScreen.addEventListener('click', () => this.ToggleFullScreen());
    document.addEventListener('fullscreenchange', () => {
      this.FullScreen.setAttribute('aria-pressed', String(document.fullscreenElement === this.View));
      if (!this.View.hidden) {
        this.Stage.focus();
      }
    });
  }

  State(): DemonstrateState {
    return { ...this.routine, start: this.subSteps[0]?.number ?? '' };
  }

  // Opens the routine from `start`, or from its usual start when there is
  // none or it is none to start from (said). False, with nothing changed,
  // when Demonstrate does not take the routine.
  Open(routine: Routine, start?: string): boolean {
    const asked = start === undefined ? undefined : this.Demonstration(routine, start);
    const shown = asked !== undefined && 'subSteps' in asked ? asked : this.Demonstration(routine, UsualStart(routine));
    if (!('subSteps' in shown)) {
      return false;
    }
    this.Show(routine, shown);
    if (asked !== undefined && 'error' in asked) {
      this.Problem.textContent = asked.error;
    }
    this.onChanged();
    return true;
  }

  Focus(): void {
    this.Stage.focus();
  }

  // Leaving the view leaves full screen with it: done when the rest of
  // the page is back.
  Leave(): Promise<void> | undefined {
    return document.fullscreenElement === this.View ? document.exitFullscreen() : undefined;
  }

  private Demonstration(routine: Routine, start: string): DemonstrationShown {
    return JSON.parse(this.numora.DemonstrationJson(routine.base, routine.digits, start)) as DemonstrationShown;
  }

  private Show(routine: Routine, shown: Shown): void {
    this.routine = { ...routine };
    this.subSteps = shown.subSteps;
    this.columns = shown.columns;
    this.at = 0;
    this.hiding = false;
    this.Start.value = this.State().start;
    this.Unmark();
    this.MakeCells(routine.digits);
    this.Render('at once');
  }

  // A bad number is said and marked; the stage keeps what it shows.
  private StartFromField(): void {
    const shown = this.Demonstration(this.routine, this.Start.value.trim());
    if ('error' in shown) {
      this.Problem.textContent = shown.error;
      this.Start.setAttribute('aria-invalid', 'true');
      this.Start.setAttribute('aria-describedby', this.Problem.id);
      this.Start.focus();
      this.Start.select();
      return;
    }
    this.Show(this.routine, shown);
    this.Stage.focus();
    this.onChanged();
  }

  private Unmark(): void {
    this.Problem.textContent = '';
    this.Start.removeAttribute('aria-invalid');
    this.Start.removeAttribute('aria-describedby');
  }

  // The view's keys, anywhere in it but the Start field; a button keeps
  // Space and Enter for itself, but for "What comes next?": focused by the
  // click that turned it on, it takes a clicker's Space as going on.
  private Key(event: KeyboardEvent): void {
    if (event.target === this.Start || event.ctrlKey || event.metaKey || event.altKey) {
      return;
    }
    const onButton = event.target instanceof HTMLButtonElement && event.target !== this.WhatComesNext;
    switch (event.key) {
      case 'ArrowRight':
      case 'PageDown':
        this.Forward();
        break;
      case ' ':
        if (onButton) {
          return;
        }
        this.Forward();
        break;
      case 'ArrowLeft':
      case 'PageUp':
        this.Back();
        break;
      case 'Home':
        this.GoTo(0);
        break;
      case 'End':
        this.GoTo(this.subSteps.length - 1);
        break;
      case 'n':
      case 'N': // never a digit: Demonstrate's bases end at F
        this.ToggleWhatComesNext();
        break;
      default:
        if (!/^[0-9A-Za-z]$/.test(event.key)) {
          return;
        }
        this.Start.value = event.key;
        this.Unmark();
        this.Start.focus();
    }
    event.preventDefault();
  }

  // The hidden part first, then the next sub-step, hidden when the class
  // is to answer first; the difference moved up has nothing to answer.
  private Forward(): void {
    if (this.hiding) {
      this.hiding = false;
      this.Render('revealed');
      return;
    }
    if (this.at + 1 >= this.subSteps.length) {
      return;
    }
    ++this.at;
    this.hiding = this.WhatComesNext.getAttribute('aria-pressed') === 'true' && this.subSteps[this.at].kind !== 'next';
    this.Render('next');
  }

  // Back shows the sub-step before whole, never hidden.
  private Back(): void {
    this.GoTo(this.at - 1);
  }

  private GoTo(at: number): void {
    const to = Math.max(0, Math.min(at, this.subSteps.length - 1));
    if (to === this.at && !this.hiding) {
      return;
    }
    this.at = to;
    this.hiding = false;
    this.Render('at once');
  }

  private ToggleWhatComesNext(): void {
    const on = this.WhatComesNext.getAttribute('aria-pressed') !== 'true';
    this.WhatComesNext.setAttribute('aria-pressed', String(on));
    if (!on && this.hiding) {
      this.hiding = false;
      this.Render('revealed');
    }
  }

  private ToggleFullScreen(): void {
    // A browser that refuses leaves the view as it is.
    const change = document.fullscreenElement === this.View ? document.exitFullscreen() : this.View.requestFullscreen();
    change.catch(() => this.Stage.focus());
  }

  // A sign column, then a column a digit; the rule under the smaller number.
  private MakeCells(digits: number): void {
    this.Sum.style.setProperty('--digits', String(digits));
    const row = (name: Row): HTMLElement[] => Array.from({ length: digits }, () => Made('span', `cell ${name}`));
    for (const name of Rows) {
      this.cells.set(name, row(name));
    }
    this.sign = Made('span', 'cell sign', '\u2212');
    this.rule = Made('span', 'sum-rule');
    this.Sum.replaceChildren(
      Made('span', 'cell number'),
      ...this.cells.get('number')!,
      Made('span', 'cell largest'),
      ...this.cells.get('largest')!,
      this.sign,
      ...this.cells.get('smallest')!,
      this.rule,
      Made('span', 'cell difference'),
      ...this.cells.get('difference')!,
    );
  }

  private Render(arrival: Arrival): void {
    const sub = this.subSteps[this.at];
    const digits = this.routine.digits;
    const columns = this.columns[sub.step];
    const written: Record<Row, boolean> = {
      number: true,
      largest: sub.kind === 'largestFirst' || sub.kind === 'smallestFirst' || sub.kind === 'column',
      smallest: sub.kind === 'smallestFirst' || sub.kind === 'column',
      difference: sub.kind === 'column',
    };
    const texts: Record<Row, string> = {
      number: sub.number,
      largest: sub.largestFirst,
      smallest: sub.smallestFirst,
      difference: sub.difference.padStart(digits, ' '),
    };
    // The newest column, counted from the right; its borrow is taken now.
    const newest = sub.kind === 'column' ? sub.columns - 1 : -1;
    for (const name of Rows) {
      this.cells.get(name)!.forEach((cell, i) => {
        const column = digits - 1 - i;
        cell.textContent = texts[name][i] ?? '';
        cell.classList.toggle('absent', !written[name]);
        cell.classList.toggle('at-work', newest === column && name !== 'number');
        cell.classList.toggle('ended', name === 'number' && sub.ended);
        cell.classList.remove('unknown', 'moving', 'dropping', 'fading', 'marked');
      });
    }
    this.sign.classList.toggle('absent', !written.smallest);
    this.rule.classList.toggle('absent', !written.smallest);
    this.sign.classList.remove('fading');
    this.rule.classList.remove('fading');
    // A borrow is marked from the column that takes it on: a small 1 before
    // that top digit, the top digit it comes from struck through.
    const marked = (column: number): boolean =>
      written.difference && column < sub.columns && !(this.hiding && column === newest);
    this.cells.get('largest')!.forEach((cell, i) => {
      const column = columns[digits - 1 - i];
      cell.classList.toggle('borrows', column.borrows && marked(digits - 1 - i));
      cell.classList.toggle('lent', column.lent && marked(digits - 2 - i));
      cell.dataset.lowered = column.lowered;
    });
    const fresh = this.NewPart(sub, newest);
    if (this.hiding) {
      for (const cell of fresh) {
        cell.textContent = '?';
        cell.classList.add('unknown');
      }
    }
    this.Route.textContent = sub.routeText;
    this.Said.textContent = this.hiding ? Tr('whatComesNext') : sub.sentence;
    if (arrival !== 'at once') {
      this.Move(sub, fresh, newest, arrival);
    }
  }

  // The cells a sub-step writes anew.
  private NewPart(sub: DemonstrationSubStep, newest: number): HTMLElement[] {
    const digits = this.routine.digits;
    switch (sub.kind) {
      case 'largestFirst':
        return this.cells.get('largest')!;
      case 'smallestFirst':
        return this.cells.get('smallest')!;
      case 'column':
        return [this.cells.get('difference')![digits - 1 - newest]];
      default:
        return [];
    }
  }

  // The new part moves in as it would be written: sorted digits from the
  // row above, a column's digit down under the rule, the difference up into
  // the number's place; a "?" only fades in. Reduced motion: the style
  // sheet leaves all of it out.
  private Move(sub: DemonstrationSubStep, fresh: HTMLElement[], newest: number, arrival: Arrival): void {
    const moves: [HTMLElement, HTMLElement][] = [];
    const cells = (row: Row): HTMLElement[] => this.cells.get(row)!;
    if (!this.hiding && sub.kind === 'largestFirst') {
      Sources(sub.number, sub.largestFirst, false).forEach((from, i) => moves.push([cells('number')[from], fresh[i]]));
    } else if (!this.hiding && sub.kind === 'smallestFirst') {
      Sources(sub.largestFirst, sub.smallestFirst, true).forEach((from, i) =>
        moves.push([cells('largest')[from], fresh[i]]),
      );
    } else if (sub.kind === 'next') {
      cells('number').forEach((cell, i) => moves.push([cells('difference')[i], cell]));
    }
    const starts = moves.map(([from, to]) => {
      const a = from?.getBoundingClientRect();
      const b = to.getBoundingClientRect();
      return a === undefined ? [0, 0] : [a.left - b.left, a.top - b.top];
    });
    // Each animation starts afresh, even on a cell that has just moved.
    void this.Sum.offsetWidth;
    moves.forEach(([, to], i) => {
      to.style.setProperty('--dx', `${starts[i][0]}px`);
      to.style.setProperty('--dy', `${starts[i][1]}px`);
      to.classList.add('moving');
    });
    if (this.hiding) {
      fresh.forEach((cell) => cell.classList.add('fading'));
    } else if (sub.kind === 'column') {
      fresh.forEach((cell) => cell.classList.add('dropping'));
      const digits = this.routine.digits;
      for (const column of [newest, newest + 1].filter((c) => c < digits)) {
        cells('largest')[digits - 1 - column].classList.add('marked');
      }
    }
    if (sub.kind === 'smallestFirst' && arrival === 'next') {
      this.sign.classList.add('fading');
      this.rule.classList.add('fading');
    }
  }
}
