// The C++ libraries, compiled to WebAssembly: the page's one source of the
// table, the survey, paths, worksheets, their texts and rules. Nothing here
// computes; it only types what the binding hands over.
import type { Language } from './language';
import createNumora from './wasm/numora.js';
import wasmUrl from './wasm/numora.wasm?url';

export interface FindAnswer {
  message: string; // the information line's new text; empty: unchanged
  row: number; // the grid row to make current; 0: none
  error: string; // a text that is no integer: the error message
}

// One TPopulation, as the desktop's window holds one.
export interface Table {
  Recalculate(digits: number): void;
  DigitCount(): number;
  RowCount(): number;
  InfoText(): string;
  Cell(column: number, row: number): string;
  Explanation(column: number, row: number): string;
  RowTexts(row: number): string; // the row's cells, joined by tabs
  Find(text: string, checkedDigits: number): FindAnswer;
  WorkbookCells(): string;
}

export interface Mode {
  base: number; // the table's, 10
  digits: number;
  highest: number;
  startCount: number;
  constant: number;
}

// One survey, run in the worker: the view's JSON, then the map's arrays
// (views into the module's memory, to be copied before the next call).
export interface SurveyJob {
  Run(base: number, digits: number, progress: (done: number, of: number) => void): string;
  MapSteps(): Uint16Array | null;
  MapAttractors(): Uint16Array | null;
  delete(): void;
}

// What both modules take: the page's language for their texts.
interface Speaking {
  UseLanguage(
    catalogue: Record<string, string>,
    pseudo: boolean,
    separator: string,
    first: number,
    higher: number,
    fewest: number,
    decimalMark: string,
    percentSpace: string,
  ): void;
}

// A sheet's exercises as both modules take them: how many, the seed they
// are drawn from, and what they are made to: steps from and to (0 and 0:
// any), a variant (0: none).
export type SheetSet = [count: number, seed: string, stepsFrom: number, stepsTo: number, variant: number];
// A sheet as JSON, its answer key with it or not.
export type SheetJsonArguments = [
  count: number,
  seed: string,
  answerKey: boolean,
  stepsFrom: number,
  stepsTo: number,
  variant: number,
];
// Its quiz files; with everyVariant, variants 1 to `variant` in one file, a category each.
export type QuizArguments = [...set: SheetSet, everyVariant: boolean, gift: boolean];

export interface Numora extends Speaking {
  Table: new () => Table;
  PseudoText(source: string): string;
  ModesJson(): string;
  AboutText(): string;
  IsAcceptableFieldText(text: string): boolean;
  ColumnCount: number;
  // Print
  TableTitle(digits: number): string;
  FooterPartsJson(): string;
  ColumnSharesJson(): string;
  IsSeedText(text: string): boolean;
  WorksheetJson(digits: number, ...sheet: SheetJsonArguments): string;
  WorksheetQuiz(digits: number, ...quiz: QuizArguments): string; // empty: no sheet
  WorksheetFileName(seed: string, variant: number, everyVariant: boolean): string; // without its ending
  // A SCORM package's manifest, naming the SCO's files among the page's
  // (`pageFiles`, one a line), or its sheet.json; `pass` below 0: none.
  ScormPart(
    manifest: boolean,
    v2004: boolean,
    base: number,
    digits: number,
    ...sheet: [...set: SheetSet, everyVariant: boolean, pass: number, pageFiles: string]
  ): string;
  // The package's entries in order, a line each: its name, a tab, the page's file it holds (none: ScormPart's).
  ScormEntries(v2004: boolean, pageFiles: string): string;
  // A pass mark as typed: {"pass": n}, {} for none, or {"error": the sentence}.
  ScormPassJson(text: string): string;
  WorksheetLimitsJson(): string;
}

// A set of Practice's exercises in the module: each call checks and takes
// a pupil's step (or Done, or the steps needed) and says the verdict.
export interface PracticeSet {
  Usable(): boolean;
  Step(largestFirst: string, smallestFirst: string, difference: string): string; // a PracticeVerdict
  Done(): string;
  Steps(typed: string): string;
  Hint(largestFirst: string, smallestFirst: string, difference: string): string; // a FieldHint, or null once the routine has ended
  StateJson(): string; // a PracticeShown
  HandInCode(pupil: number): string; // the work so far, handed in by that pupil
  PlatformRecordJson(pass: number): string; // a PlatformRecord; pass -1: none asked
  delete(): void;
}

export interface PracticeVerdict {
  kind: 'right' | 'step' | 'exercise'; // a step's own mistake, or the exercise's (going on, stopping early)
  field: number; // the step's first wrong field: 0 largest first, 1 smallest first, 2 the difference
  column: number; // the difference's first wrong column from the right; 0 none
  sentence: string;
}

// What a learning platform is told of the work on a set.
export interface PlatformRecord {
  score: number; // steps right at the first try
  most: number; // every step of the set
  percent: number; // the score in whole per cent, rounded down
  exercise: number; // the one under way, from 1
  finished: boolean;
  passed: boolean;
  interactions: { id: string; description: string; answer: string; correct: string; right: boolean }[];
}

// The field a hint fills (0 largest first, 1 smallest first, 2 the
// difference) and what goes in it.
export interface FieldHint {
  field: number;
  text: string;
}

export interface PracticeShown {
  routine: string; // empty for the table's routines
  seed: string; // "Seed: 7"
  current: number;
  count: number;
  start: string;
  number: string; // the next step's
  lines: string[];
  ended: boolean;
  done: boolean;
  finished: boolean;
  summary: string; // once the last exercise is finished
}

// The survey's module, which Explore, Practice and the worker load on first use.
// A line of the codes added, as the class record took it.
export interface ClassLine {
  line: number;
  text: string;
  added: boolean;
  flagged: boolean; // added, and the pupil has another code that differs
  pupil: number; // 0 where the code could not be read
  sentence: string;
  said: string; // as the teacher is told it: by the pupil, the picture or the line
}

// The class report's tables, each header row first; counts as numbers,
// as a workbook stores them.
export interface ClassReportShown {
  set: string; // the sheet's name, empty before the first code
  headings: string[][]; // [label, value]: the class, the date, the sheet, its variants
  pupils: (number | string)[][];
  kinds: (number | string)[][];
  exercises: (number | string)[][];
  variants: (number | string)[][]; // each variant's starting values; empty with one variant
  sheet: (number | string)[][]; // the headings and the pupils with their codes: a workbook's first sheet
  leftOut: string[]; // codes the report could not work out, each said in a sentence
}

// A code of the class's file this Numora cannot read, kept as it stands.
export interface UnreadCode {
  code: string;
  reason: string;
}

export interface ClassRecord {
  Add(text: string): string; // ClassLine[]
  AddFrom(picture: string, text: string): string; // ClassLine[], read from that picture
  CodesJson(): string; // string[]
  ReportJson(name: string, date: string): string; // ClassReportShown
  Csv(name: string, date: string): string;
  // A class file's text in place of the class: "" when open, else why not.
  Open(text: string, fileName: string): string;
  // The codes kept before classes had files, a JSON list: "" or why not.
  OpenCodes(codesJson: string, name: string): string;
  FileText(): string; // the class file, the desktop's
  Name(): string;
  Rename(name: string): void;
  Codes(): number; // added and kept unread
  UnreadJson(): string; // UnreadCode[]
  RemoveUnread(index: number): void;
  delete(): void;
}

// The class view's module (numora-class), loaded when the view first opens.
// One picture file read for its QR codes: checked by the C++ from its
// bytes, decoded by the browser, read part by part by zxing-wasm.
export interface PictureArea {
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface Picture {
  Refused(): boolean;
  Undecoded(): void;
  Decoded(width: number, height: number): boolean;
  Next(): PictureArea | null;
  Take(text: string, read: boolean, corners: number[]): void;
  CodesJson(): string; // string[]
  Sentence(): string; // '' where its one code was read
  delete(): void;
}

export interface ClassModule extends Speaking {
  ClassRecord: new () => ClassRecord;
  // Asked before a file or a text reaches the module: "" or why not.
  FileSizeRefusal(bytes: number, fileName: string): string;
  TextRefusal(bytes: number): string;
  MostTextBytes(): number;
  DeleteClassQuestion(name: string, codes: number): string;
  Picture: new (name: string, fileSize: number, bytes: Uint8Array) => Picture;
  MaxPictureBytes: number;
}

// One sub-step of Demonstrate, as the practice library makes it.
export interface DemonstrationSubStep {
  kind: 'number' | 'largestFirst' | 'smallestFirst' | 'column' | 'next';
  step: number; // the step under way, from 0
  number: string; // the number it starts from, at the routine's width
  largestFirst: string; // shown from largestFirst on
  smallestFirst: string; // shown from smallestFirst on
  columns: number; // how many columns of the difference are written
  difference: string; // its digits written so far
  route: string[]; // the numbers so far, the start first
  ended: boolean; // next: the routine ends at this number
  sentence: string; // what a screen reader hears
  routeText: string; // the bottom line: "3524 → 3087   Steps: 1"
}

// A step's written subtraction, its columns from the right (units first).
export interface DemonstrationColumn {
  top: string;
  bottom: string;
  lent: boolean; // the column to its right borrowed 1 from it
  borrows: boolean; // it borrows 1 from its left
  lowered: string; // lent: the digit written above its struck top
  digit: string;
}

export type DemonstrationShown =
  { error: string } | { subSteps: DemonstrationSubStep[]; columns: DemonstrationColumn[][] };

export interface ExploreModule extends Speaking {
  DemonstrationJson(base: number, digits: number, start: string): string; // a DemonstrationShown
  SurveyJob: new () => SurveyJob;
  PracticeSet: new (base: number, digits: number, ...set: SheetSet) => PracticeSet;
  CanPractise(base: number, digits: number): boolean;
  // Explore's atlas: a cell's cycles counted (null past the view's reach),
  // what an unfilled one says, and the view's size.
  AtlasCellJson(base: number, digits: number): string; // an AtlasCell or null
  AtlasPendingJson(base: number, digits: number): string; // { reach: boolean; text: string }
  AtlasViewJson(): string; // { columns, lowestBase, highestBase }
  // A worksheet of a routine other than the table's, as the table's module
  // writes the table's: a Worksheet's JSON, and the quiz files (empty: no sheet).
  RoutineWorksheetJson(base: number, digits: number, ...sheet: SheetJsonArguments): string;
  RoutineWorksheetQuiz(base: number, digits: number, ...quiz: QuizArguments): string;
  ReadField(typed: string): string; // a step field as the check reads it
  PupilOfText(typed: string): number; // 0 when no pupil's number
  PupilNumberRule(): string;
  VariantOfPupil(pupil: number, variants: number): number; // 0 without variants or a pupil
  HandInCodeLines(code: string): string;
  HandInCodeSpoken(code: string): string; // group by group, character by character
  ExploreLimitsJson(): string;
  CycleProblem(base: number, digits: number): string; // empty: its cycles at least can be listed
  FollowProblem(base: number, digits: number): string; // empty: a path can be followed
  IsFollowText(base: number, digits: number, text: string): boolean;
  FollowText(base: number, digits: number, value: string): string;
  MapNumberText(base: number, digits: number, index: number): string;
  NumberDescription(base: number, digits: number, index: number): string;
  SurveyingText(base: number, digits: number): string;
  ProgressText(base: number, digits: number, percent: number): string;
  RoutineName(base: number, digits: number): string;
  WithoutSurveyText(problem: string): string;
  MoreAttractorsText(more: number): string;
}

export interface ExploreLimits {
  lowestBase: number;
  highestBase: number;
  mostDigits: number;
  stepsHeading: string;
  attractorsHeading: string;
  repdigits: string;
  repdigitsSpoken: string;
  followPlaceholder: string;
  columns: string[]; // the attractor table's
  legendAttractors: number;
}

// A survey as the Explore view shows it; every count is a string of its
// exact digits, every text as the C++ says it.
export interface SurveyView {
  base: number;
  digits: number;
  counted: boolean; // false past the survey's limits: the cycles alone
  summary: string;
  json: string; // as `numora --survey --json` (or `--cycles --json`) prints it
  mostSteps: number;
  attractors: {
    members: string;
    legend: string;
    length: number;
    starts: string;
    grouped: string;
    share: string;
    mostSteps: number;
  }[];
  bars: { steps: number; grouped: string; share: string; text: string; length: number; parts: [number, number][] }[];
  stepColours: number[];
  attractorColours: number[];
  sheets: { name: string; rows: (number | string)[][] }[];
  mapped: boolean;
  columns: number;
  rows: number;
  noMap: string;
  followHint: string;
  findHint: string;
  error?: string;
}

export interface Worksheet {
  title: string;
  seed: string;
  nameLine: string;
  rule: string;
  stepsBox: string;
  steps: number;
  exercises: string[];
  answerKey: boolean;
  keyTitle: string;
  key: { label: string; pieces: string[] }[];
  error?: string;
}

export interface WorksheetLimits {
  fewest: number;
  most: number;
  usual: number;
  seedDigits: number;
  freshSeeds: number;
  mostSteps: number; // a step range's ends
  mostVariants: number;
  lowestBase: number; // the routines a sheet takes
  mostBase: number;
  mostDigits: number;
}

export async function LoadNumora(): Promise<Numora> {
  return (await createNumora({ locateFile: () => wasmUrl })) as Numora;
}

// The survey's module compiled once on this thread: Explore's and
// Practice's instance and every survey worker (handed it by the page) are
// made from it, so a new worker compiles nothing.
let exploreCode: Promise<WebAssembly.Module> | undefined;

export function CompileExplore(): Promise<WebAssembly.Module> {
  exploreCode ??= import('./wasm/numora-explore.wasm?url').then(async ({ default: url }) => {
    try {
      return await WebAssembly.compileStreaming(fetch(url));
    } catch {
      // A server that names the file's type otherwise: compiled from its bytes.
      return WebAssembly.compile(await (await fetch(url)).arrayBuffer());
    }
  });
  return exploreCode;
}

export async function LoadExplore(code: Promise<WebAssembly.Module> = CompileExplore()): Promise<ExploreModule> {
  const [{ default: createExplore }, module] = await Promise.all([import('./wasm/numora-explore.js'), code]);
  let failed: (reason: unknown) => void = () => {};
  const failure = new Promise<never>((_, reject) => (failed = reject));
  const created = createExplore({
    instantiateWasm: (imports, receive) => {
      WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module), failed);
      return {}; // the exports come to `receive`
    },
  });
  return (await Promise.race([created, failure])) as ExploreModule;
}

export async function LoadClass(): Promise<ClassModule> {
  const [{ default: createClass }, { default: url }] = await Promise.all([
    import('./wasm/numora-class.js'),
    import('./wasm/numora-class.wasm?url'),
  ]);
  return (await createClass({ locateFile: () => url })) as ClassModule;
}

export function UseLanguage(module: Speaking, language: Language): void {
  module.UseLanguage(
    language.catalogue,
    language.pseudo,
    language.separator,
    language.first,
    language.higher,
    language.fewest,
    language.decimalMark,
    language.percentSpace,
  );
}

export function ModesOf(numora: Numora): Mode[] {
  return JSON.parse(numora.ModesJson()) as Mode[];
}

// One of the table's modes (TableMode): the table's module serves it.
export function IsTableRoutine(modes: readonly Mode[], base: number, digits: number | undefined): boolean {
  return modes.some((mode) => mode.base === base && mode.digits === digits);
}
