// The page's language: the catalogue it reads the page's own texts from,
// and what it tells the C++ modules so that their texts and grouped counts
// follow. Chosen by the link (#lang=mr), else by the browser's languages;
// English is the texts as they stand, and the pseudo language (en-XA)
// changes every text visibly, for tests.
import Catalogued from '../../../translations/languages.json';
import { PageTexts } from './pageTexts.mjs';

export interface Language {
  tag: string; // "de", "pt-BR", as in the link and <html lang>
  catalogue: Record<string, string>;
  pseudo: boolean;
  separator: string;
  first: number;
  higher: number;
  fewest: number;
  decimalMark: string;
  percentSpace: string; // between a share and its % sign, as CLDR writes it
}

// English, then the languages the build has catalogues for, in the build's
// own list; a catalogue's pt_BR is the link's pt-BR.
export const Languages: readonly { tag: string; name: string }[] = [
  { tag: 'en', name: 'English' },
  ...Catalogued.map(({ catalogue, name }) => ({ tag: catalogue.replace('_', '-'), name })),
];
export const PseudoLanguage = 'en-XA';

// The language a link names, if it is one the page speaks.
export function LinkedLanguage(text: string | null): string | undefined {
  const known = [...Languages.map((language) => language.tag), PseudoLanguage];
  // zh_CN as a desktop's LANG writes it is zh-CN too.
  const wanted = text?.toLowerCase().replace('_', '-');
  return known.find((tag) => tag.toLowerCase() === wanted);
}

// The first of the browser's languages the page speaks; English first
// keeps English. Portuguese is Brazil's and Chinese the simplified.
export function PickLanguage(browser: readonly string[]): string {
  for (const wanted of browser.map((tag) => tag.toLowerCase())) {
    const primary = wanted.split('-')[0];
    if (primary === 'en') {
      return 'en';
    }
    const exact = Languages.find((language) => language.tag.toLowerCase() === wanted);
    if (exact !== undefined) {
      return exact.tag;
    }
    if (primary === 'zh' && /-(tw|hk|mo|hant)/.test(wanted)) {
      continue;
    }
    const near = Languages.find((language) => language.tag.split('-')[0] === primary);
    if (near !== undefined) {
      return near.tag;
    }
  }
  return 'en';
}

// How the language writes 1234567890, 1234, 1.5 and 12.5 %, with Western digits.
export function NumberStyleOf(
  tag: string,
): Pick<Language, 'separator' | 'first' | 'higher' | 'fewest' | 'decimalMark' | 'percentSpace'> {
  const locale = tag === PseudoLanguage ? 'en' : tag;
  const format = new Intl.NumberFormat(locale, { numberingSystem: 'latn' });
  const percent = new Intl.NumberFormat(locale, {
    numberingSystem: 'latn',
    style: 'percent',
    minimumFractionDigits: 1,
  }).formatToParts(0.125);
  const sign = percent.findIndex((part) => part.type === 'percentSign');
  const parts = format.formatToParts(1234567890);
  const groups = parts.filter((part) => part.type === 'integer').map((part) => part.value.length);
  return {
    separator: parts.find((part) => part.type === 'group')?.value ?? ',',
    first: groups.at(-1) ?? 3,
    higher: groups.length >= 3 ? groups.at(-2)! : 3,
    fewest: format.formatToParts(1234).some((part) => part.type === 'group') ? 4 : 5,
    decimalMark: format.formatToParts(1.5).find((part) => part.type === 'decimal')?.value ?? '.',
    percentSpace: sign > 0 && percent[sign - 1].type === 'literal' ? percent[sign - 1].value : '',
  };
}

// `stale` hears when this version's catalogue is no longer served.
export async function LoadLanguage(tag: string, stale: () => void = () => {}): Promise<Language> {
  const pseudo = tag === PseudoLanguage;
  let catalogue: Record<string, string> = {};
  if (tag !== 'en' && !pseudo) {
    try {
      const file = __NUMORA_CATALOGUES__[tag.replace('-', '_')];
      const answer = await fetch(`./${file}`);
      catalogue = answer.ok ? ((await answer.json()) as Record<string, string>) : {};
      if (answer.status === 404) {
        stale();
      }
    } catch {
      catalogue = {}; // offline and never fetched: English
    }
  }
  return { tag, catalogue, pseudo, ...NumberStyleOf(tag) };
}

let current: Language = {
  tag: 'en',
  catalogue: {},
  pseudo: false,
  separator: ',',
  first: 3,
  higher: 3,
  fewest: 4,
  decimalMark: '.',
  percentSpace: '',
};
let pseudoText: (source: string) => string = (source) => source;

export function SetLanguage(language: Language, pseudo: (source: string) => string): void {
  current = language;
  pseudoText = pseudo;
}

export function CurrentLanguage(): Language {
  return current;
}

export type PageTextKey = keyof typeof PageTexts;

// One of the page's own texts in the page's language.
export function Tr(key: PageTextKey): string {
  const { context, source } = PageTexts[key];
  return current.pseudo ? pseudoText(source) : (current.catalogue[`${context}\u0004${source}`] ?? source);
}

// "%1 rows by %2 squares": the placeholders filled, as the C++ fills them.
export function Filled(pattern: string, ...values: (string | number)[]): string {
  return pattern.replace(/%([1-9])/g, (whole, index: string) => String(values[Number(index) - 1] ?? whole));
}

// The page's fixed texts, from the attributes that name them.
export function ShowPageTexts(root: ParentNode): void {
  for (const element of root.querySelectorAll<HTMLElement>('[data-text]')) {
    element.textContent = Tr(element.dataset.text as PageTextKey);
  }
  for (const element of root.querySelectorAll<HTMLElement>('[data-title]')) {
    element.title = Tr(element.dataset.title as PageTextKey);
  }
  for (const element of root.querySelectorAll<HTMLElement>('[data-label]')) {
    element.setAttribute('aria-label', Tr(element.dataset.label as PageTextKey));
  }
  for (const element of root.querySelectorAll<HTMLElement>('[data-placeholder]')) {
    element.setAttribute('placeholder', Tr(element.dataset.placeholder as PageTextKey));
  }
}
