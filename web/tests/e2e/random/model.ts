// What a person expects the page to show after what they did: the view, the
// table's mode, field and found row, Explore's typed fields and the routine
// last asked for, Print's options, Practice's set, and how many files they
// asked to save. Plain data, with the address it implies.
import { WriteAddress, type Address } from '../../../src/shared/address';

export type View = 'table' | 'explore' | 'print' | 'practice';

export interface Model {
  view: View;
  dialog: 'none' | 'about' | 'error';
  table: { digits: 3 | 4; field: string; found: number | undefined };
  // `typing`: the field with focus whose typed text is not yet asked for;
  // the browser asks for it as the focus leaves (its change event).
  explore:
    | {
        baseText: string;
        digitsText: string;
        asked: { base: number; digits: number };
        colour: 'steps' | 'attractor';
        typing?: 'Base' | 'Digits';
      }
    | undefined;
  print: { document: 'table' | 'worksheet'; count: number; seed: string; key: boolean } | undefined;
  practice: { digits: number; base: number; count: number; seed: string } | undefined; // the seed read off the page
  downloads: number;
  language: string; // the language the page speaks
  linked: string | undefined; // the language chosen, kept in the link
  history: { pushed: number; back: number }; // the entries the run added (a language chosen adds one), how many of them Back has gone through
}

export function NewModel(): Model {
  return {
    view: 'table',
    dialog: 'none',
    table: { digits: 4, field: '9998', found: undefined },
    explore: undefined,
    print: undefined,
    practice: undefined,
    downloads: 0,
    language: 'en',
    linked: undefined,
    history: { pushed: 0, back: 0 },
  };
}

// The highest starting value of a mode: the field's text after a switch.
export const Highest = { 3: 998, 4: 9998 } as const;

// A starting value of the mode's table: 1 up to the highest, no repdigit.
export function IsStartValue(value: number, digits: 3 | 4): boolean {
  const text = String(value).padStart(digits, '0');
  return value >= 1 && value <= Highest[digits] && !/^(\d)\1*$/.test(text);
}

// The address the page should write for what the model shows.
export function ExpectedAddress(model: Model): string {
  const lang = model.linked;
  let address: Address;
  switch (model.view) {
    case 'table':
      address = {
        view: 'table',
        digits: model.table.digits,
        start: model.table.found === undefined ? undefined : String(model.table.found),
      };
      break;
    case 'explore':
      address = {
        view: 'explore',
        base: model.explore!.asked.base,
        digits: model.explore!.asked.digits,
        colour: model.explore!.colour === 'attractor' ? 'attractor' : undefined,
      };
      break;
    case 'print':
      address =
        model.print!.document === 'table'
          ? { view: 'print', digits: model.table.digits }
          : {
              view: 'worksheet',
              digits: model.table.digits,
              count: model.print!.count,
              seed: model.print!.seed,
              key: model.print!.key,
            };
      break;
    case 'practice': {
      const { base, digits, count, seed } = model.practice!;
      address = { view: 'practice', base: base === 10 ? undefined : base, digits, count, seed };
      break;
    }
  }
  return WriteAddress({ ...address, lang });
}
