// The page's address, so that a link opens what it shows:
//   "#digits=3&start=495"                       the three-digit table, 495's row current
//   "#explore&base=12&digits=4&follow=3AB0"     Explore on that routine, following 3AB0
//   "#print&digits=3"                           the print preview of the three-digit table
//   "#worksheet&digits=4&count=12&seed=42&key=0" a worksheet's preview
//   "#practice&digits=4&count=10&seed=7"        Practice on that worksheet's exercises
//   "#practice&base=12&digits=3&count=10&seed=7" Practice on another routine
//   "#practice&digits=4&count=10&seed=7&live=<key>" Practice in a class the teacher's Numora serves
//   "#practice&digits=4&count=10&seed=7&variants=30&live=<key>" and each pupil's variant by number
//   "#worksheet&digits=4&count=12&seed=42&steps=5-7&variant=3" a sheet made to measure
//   "#worksheet&base=12&digits=3&count=12&seed=42" a sheet of another routine
//   "#class"                                    the class view, its codes kept in the browser
//   "#demonstrate&digits=4&start=3524"          Demonstrate from that number
//   "#demonstrate&base=12&digits=3&start=3AB"   on another routine
// and on any of them "&lang=mr", the language the page speaks.
// A link is outside input: a value that is not of its expected form is
// dropped quietly, and nothing from it is ever run or inserted as markup.
// Whether a routine or a value makes sense is the C++'s to say.

import { LinkedLanguage } from './language';

export type View = 'table' | 'explore' | 'print' | 'worksheet' | 'practice' | 'class' | 'demonstrate';

export interface Address {
  view: View;
  digits?: number; // the table's: a mode's digit count; Explore's, a worksheet's, Practice's and Demonstrate's: any
  start?: string; // a starting value, decimal digits for the table, any base's for Demonstrate; the C++ decides if it is one
  base?: number;
  follow?: string; // digits of any base
  colour?: 'attractor';
  count?: number;
  seed?: string;
  key?: boolean;
  steps?: readonly [number, number]; // a worksheet made to measure: "steps=5-7" (or "steps=6")
  variant?: number; // and its variant, 1 to 40 (the C++ says if it is one)
  variants?: number; // a served class's: variants 1 to this, each pupil's by number
  lang?: string; // a language the page speaks
  live?: string; // Practice's: the key of a class the teacher's Numora serves, 32 hex digits
}

const MostStartDigits = 9;
const MostDigitsText = 4; // digits up to 1000
const MostDemonstrateDigits = 6;
const Views: readonly View[] = ['explore', 'print', 'worksheet', 'practice', 'class', 'demonstrate'];

function Whole(text: string | null, mostDigits: number): number | undefined {
  return text !== null && new RegExp(`^[1-9]\\d{0,${mostDigits - 1}}$`).test(text) ? Number(text) : undefined;
}

export function ReadAddress(hash: string, digitCounts: readonly number[]): Address {
  const fields = new URLSearchParams(hash.replace(/^#/, ''));
  const view = Views.find((name) => fields.has(name)) ?? 'table';
  const address: Address = { view };
  const digits = Whole(fields.get('digits'), MostDigitsText);
  const anyRoutine = view === 'explore' || view === 'practice' || view === 'demonstrate' || view === 'worksheet';
  if (digits !== undefined && (anyRoutine || digitCounts.includes(digits))) {
    address.digits = digits;
  }
  const start = fields.get('start');
  if (view === 'table' && start !== null && new RegExp(`^\\d{1,${MostStartDigits}}$`).test(start)) {
    address.start = start;
  }
  if (view === 'demonstrate' && start !== null && new RegExp(`^[0-9A-Za-z]{1,${MostDemonstrateDigits}}$`).test(start)) {
    address.start = start;
  }
  if (anyRoutine) {
    address.base = Whole(fields.get('base'), 2);
  }
  if (view === 'explore') {
    const follow = fields.get('follow');
    if (follow !== null && /^[0-9A-Za-z]{1,1000}$/.test(follow)) {
      address.follow = follow;
    }
    if (fields.get('colour') === 'attractor') {
      address.colour = 'attractor';
    }
  }
  if (view === 'worksheet' || view === 'practice') {
    address.count = Whole(fields.get('count'), 2);
    const steps = /^([1-9]\d?)(?:-([1-9]\d?))?$/.exec(fields.get('steps') ?? '');
    if (steps !== null) {
      address.steps = [Number(steps[1]), Number(steps[2] ?? steps[1])];
    }
    address.variant = Whole(fields.get('variant'), 2);
    const seed = fields.get('seed');
    if (seed !== null && /^\d{1,18}$/.test(seed)) {
      address.seed = seed;
    }
  }
  if (view === 'practice') {
    const live = fields.get('live');
    if (live !== null && /^[0-9a-f]{32}$/.test(live)) {
      address.live = live;
      address.variants = Whole(fields.get('variants'), 2);
    }
  }
  if (view === 'worksheet') {
    address.key = fields.get('key') !== '0';
  }
  address.lang = LinkedLanguage(fields.get('lang'));
  return Object.fromEntries(Object.entries(address).filter(([, value]) => value !== undefined)) as unknown as Address;
}

export function WriteAddress(address: Address): string {
  const fields = new URLSearchParams();
  if (address.view !== 'table') {
    fields.set(address.view, '');
  }
  const set = (name: string, value: string | number | undefined): void => {
    if (value !== undefined) {
      fields.set(name, String(value));
    }
  };
  set('base', address.base);
  set('digits', address.digits);
  set('start', address.start);
  set('follow', address.follow);
  set('colour', address.colour);
  set('count', address.count);
  set('seed', address.seed);
  if (address.steps !== undefined) {
    const [from, to] = address.steps;
    fields.set('steps', from === to ? String(from) : `${from}-${to}`);
  }
  set('variant', address.variant);
  if (address.key === false) {
    fields.set('key', '0');
  }
  set('variants', address.variants);
  set('live', address.live);
  set('lang', address.lang);
  return `#${fields.toString().replace(/^(explore|print|worksheet|practice|class|demonstrate)=(&|$)/, '$1$2')}`;
}
