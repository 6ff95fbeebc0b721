// The Practice view, as the desktop's Practice window: a pupil works the
// worksheet's exercises (or any routine's, from Explore) step by step, and
// the C++ checks each step as it is written. Three fields a step; Enter, or
// Tab out of the last, checks it. A wrong field is marked invalid, keeps
// the focus, and one sentence under the row says what is wrong, read out as
// it appears. The pupil's work is kept in the browser for this link, so a
// reload or a closed tab loses nothing; nothing is sent anywhere. Hand in
// shows the work as a hand-in code, in text and as a QR code, for the
// pupil's number (asked the first time, kept with the work).
import qrcode from 'qrcode-generator';
import { Element, Made } from '../shared/dom';
import { Filled, Tr } from '../shared/language';
import type {
  ExploreModule,
  FieldHint,
  PlatformRecord,
  PracticeSet,
  PracticeShown,
  PracticeVerdict,
} from '../shared/numora';
import { type LiveKind, LiveSender, type LiveState } from '../live/liveSender';
import './practice.css';

export interface PracticeState {
  base: number;
  digits: number;
  count: number;
  seed: string;
  // A worksheet made to measure: steps from and to (0: any), a variant (0: none).
  stepsFrom?: number;
  stepsTo?: number;
  variant?: number;
  // The class's key when the teacher's Numora serves the class: the work
  // is sent as it is made.
  live?: string;
  // A served class's variants: each pupil works the one the C++ gives the
  // pupil's number, so the number comes before the work.
  variants?: number;
}

// What the pupil did, in order: replayed, it gives the set back as it was.
// A hint keeps the fields as they were, which decide the field it fills
// and whether it showed anything; sets kept before it did replay with them
// empty.
export type Action =
  ['step', string, string, string] | ['done'] | ['steps', string] | ['hint', string?, string?, string?];

export interface Kept {
  actions: Action[];
  fields: string[]; // the three step fields and the steps needed, as left
  at: number; // when last kept, for dropping the oldest
  pupil?: number; // the number handed in with
}

const KeptPrefix = 'numora.practice.';
const MostKeptSets = 30;

// A sheet made to measure is kept apart from the plain sheet of its seed;
// the plain sheet's key is as it always was.
function KeyOf(state: PracticeState): string {
  const measure =
    state.stepsFrom || state.stepsTo || state.variant
      ? `.${state.stepsFrom ?? 0}-${state.stepsTo ?? 0}.${state.variant ?? 0}`
      : '';
  return `${KeptPrefix}${state.base}.${state.digits}.${state.count}.${state.seed}${measure}`;
}

// The browser may refuse storage (private windows, a full quota): Practice
// works on without it.
function ReadKept(key: string): Kept | undefined {
  try {
    const text = localStorage.getItem(key);
    const kept = text === null ? undefined : (JSON.parse(text) as Kept);
    return Array.isArray(kept?.actions) && Array.isArray(kept?.fields) ? kept : undefined;
  } catch {
    return undefined;
  }
}

// False when the browser refuses to keep it.
function WriteKept(key: string, kept: Kept): boolean {
  try {
    localStorage.setItem(key, JSON.stringify(kept));
    const keys = Object.keys(localStorage).filter((name) => name.startsWith(KeptPrefix));
    if (keys.length > MostKeptSets) {
      const at = (name: string): number => ReadKept(name)?.at ?? 0;
      keys.sort((a, b) => at(a) - at(b));
      for (const name of keys.slice(0, keys.length - MostKeptSets)) {
        localStorage.removeItem(name);
      }
    }
    return true;
  } catch {
    // Not kept: the work on screen goes on.
    return false;
  }
}

// Where the work on a set is kept: this browser's storage, or what a
// learning platform keeps for its pupil.
export interface PracticeStore {
  Read(key: string): Kept | undefined;
  Write(key: string, kept: Kept): boolean; // false when it is not kept
}

const BrowserStore: PracticeStore = { Read: ReadKept, Write: WriteKept };

export class PracticeView {
  private readonly numora: ExploreModule;
  private readonly store: PracticeStore;
  private readonly Title = Element<HTMLElement>('PracticeTitle');
  private readonly SeedText = Element<HTMLElement>('PracticeSeed');
  private readonly Heading = Element<HTMLElement>('ExerciseHeading');
  private readonly Lines = Element<HTMLOListElement>('StepLines');
  private readonly From = Element<HTMLElement>('StepFrom');
  private readonly StepFields = Element<HTMLElement>('StepFields');
  private readonly LargestFirst = Element<HTMLInputElement>('LargestFirst');
  private readonly SmallestFirst = Element<HTMLInputElement>('SmallestFirst');
  private readonly Difference = Element<HTMLInputElement>('Difference');
  private readonly Verdict = Element<HTMLElement>('StepVerdict');
  private readonly Working = Element<HTMLElement>('Working');
  private readonly HintButton = Element<HTMLButtonElement>('HintButton');
  private readonly DoneButton = Element<HTMLButtonElement>('DoneButton');
  private readonly StepsRow = Element<HTMLElement>('StepsRow');
  private readonly StepsNeeded = Element<HTMLInputElement>('StepsNeeded');
  private readonly SummaryArea = Element<HTMLElement>('SummaryArea');
  private readonly Summary = Element<HTMLElement>('PracticeSummary');
  private readonly Notice = Element<HTMLElement>('PracticeNotice');
  private readonly Ending = Element<HTMLElement>('PracticeEnding');
  private readonly NumberRow = Element<HTMLElement>('NumberRow');
  private readonly PupilNumber = Element<HTMLInputElement>('PupilNumber');
  private readonly HandInArea = Element<HTMLElement>('HandInArea');
  private readonly HandInText = Element<HTMLElement>('HandInText');
  private readonly HandInQr = Element<HTMLCanvasElement>('HandInQr');
  private readonly LiveStatus = Element<HTMLElement>('LiveStatus');
  private live: LiveSender | undefined;
  private readonly stepFields: HTMLInputElement[];
  private set: PracticeSet | undefined;
  private shown: PracticeState = { base: 10, digits: 4, count: 12, seed: '0' };
  private actions: Action[] = [];
  private pupil = 0; // handed in with; 0 not yet
  // When the work kept for this set was last read or written by this tab:
  // a kept record with another time was written by another tab, and is not
  // overwritten.
  private keptAt = 0;
  private otherTab = false;
  // The number asked for beside the summary, so that a set worked in a
  // learning platform reaches the class view as a code too.
  handInAtSummary = false;
  // A learning platform's package: its sheet is the teacher's, as a live
  // class's is, and no other set is drawn in its place.
  sheetGiven = false;
  onChanged: () => void = () => {};
  freshSeed: () => string = () => '0';

  constructor(numora: ExploreModule, store: PracticeStore = BrowserStore) {
    this.numora = numora;
    this.store = store;
    this.stepFields = [this.LargestFirst, this.SmallestFirst, this.Difference];
    for (const field of [...this.stepFields, this.StepsNeeded]) {
      field.addEventListener('input', () => {
        this.Unmark(field);
        this.Keep();
      });
    }
    for (const field of this.stepFields) {
      field.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') {
          event.preventDefault();
          this.CheckStep();
        }
      });
    }
    // Tab out of the difference checks the step, as Enter does.
    this.Difference.addEventListener('keydown', (event) => {
      if (event.key === 'Tab' && !event.shiftKey && this.Difference.value !== '') {
        event.preventDefault();
        this.CheckStep();
      }
    });
    this.StepsNeeded.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        this.CheckSteps();
      }
    });
    this.PupilNumber.addEventListener('input', () => this.Unmark(this.PupilNumber));
    this.PupilNumber.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        this.HandInClick();
      }
    });
    Element('HandInButton').addEventListener('click', () => this.HandInClick());
    this.DoneButton.addEventListener('click', () => this.DoneClick());
    this.HintButton.addEventListener('click', () => this.ShowHint());
    Element('NewExercisesButton').addEventListener('click', () => this.Open({ ...this.shown, seed: this.freshSeed() }));
    Element('PrintSummaryButton').addEventListener('click', () => {
      document.body.classList.add('printing-summary');
      window.print();
    });
    window.addEventListener('afterprint', () => document.body.classList.remove('printing-summary'));
    // Another tab on the same set: said at once, before either tab's next
    // keeping could overwrite the other's work.
    window.addEventListener('storage', (event) => {
      if (
        this.store === BrowserStore &&
        this.set !== undefined &&
        event.key === KeyOf(this.shown) &&
        (ReadKept(event.key)?.at ?? 0) !== this.keptAt
      ) {
        this.SayOtherTab();
      }
    });
  }

  State(): PracticeState {
    // A variant by number is the number's, not the address's.
    return this.shown.variants === undefined ? { ...this.shown } : { ...this.shown, variant: undefined };
  }

  // Opens the set a link or a button asks for, with the work kept for it.
  // False when the C++ cannot make that set (a routine Practice does not take).
  Open(asked: PracticeState): boolean {
    const state = this.ByNumber(asked);
    const set = new this.numora.PracticeSet(
      state.base,
      state.digits,
      state.count,
      state.seed,
      state.stepsFrom ?? 0,
      state.stepsTo ?? 0,
      state.variant ?? 0,
    );
    if (!set.Usable()) {
      set.delete();
      return false;
    }
    this.set?.delete();
    this.set = set;
    this.shown = { ...state };
    this.actions = [];
    const kept = this.store.Read(KeyOf(state));
    this.keptAt = kept?.at ?? 0;
    this.otherTab = false;
    this.Notice.hidden = true;
    for (const action of kept?.actions ?? []) {
      this.Apply(action);
    }
    // A new set is handed in anew; the number typed stays for the same pupil.
    this.pupil = kept?.pupil ?? 0;
    this.OpenLive(state.live);
    if (this.pupil !== 0) {
      this.PupilNumber.value = String(this.pupil);
    }
    this.NumberRow.hidden = this.PupilNumber.value === '' && this.live === undefined;
    this.Unmark(this.PupilNumber);
    const numeric = state.base <= 10 ? 'numeric' : 'text';
    for (const field of this.stepFields) {
      field.inputMode = numeric;
    }
    this.ShowExercise();
    this.ShowHandIn();
    if (kept !== undefined) {
      [...this.stepFields, this.StepsNeeded].forEach(
        (field, i) => (field.value = field.disabled ? '' : (kept.fields[i] ?? '')),
      );
    }
    this.FocusWhereWorkGoesOn();
    this.onChanged();
    return true;
  }

  // What a learning platform is told of the work so far; `pass` the per
  // cent of steps a pass needs, -1 none.
  PlatformRecord(pass: number): PlatformRecord | undefined {
    return this.set === undefined ? undefined : (JSON.parse(this.set.PlatformRecordJson(pass)) as PlatformRecord);
  }

  // A served class's sheet in variants: the variant of the number this
  // device joined as, none before it has.
  private ByNumber(state: PracticeState): PracticeState {
    if (state.live === undefined || state.variants === undefined) {
      return state;
    }
    // This page's sender knows its number even where the browser keeps nothing.
    const pupil = this.live?.Key() === state.live ? this.live.Pupil() : LiveSender.PupilOf(state.live);
    const variant = this.numora.VariantOfPupil(pupil, state.variants);
    return { ...state, variant: variant === 0 ? undefined : variant };
  }

  // Before the number, a sheet in variants has no exercise to work yet.
  private NumberFirst(): boolean {
    return this.shown.variants !== undefined && this.live?.Pupil() === 0;
  }

  // A class served live: the device joins once, as the number it is given,
  // and from then on sends each answer checked. The same class keeps its
  // sender, whose join may be on its way.
  private OpenLive(key: string | undefined): void {
    if (key !== this.live?.Key()) {
      this.live = key === undefined ? undefined : new LiveSender(key);
    }
    this.LiveStatus.hidden = this.live === undefined;
    // The class's sheet is the teacher's: no other set is drawn in its place.
    Element('NewExercisesButton').hidden = this.live !== undefined || this.sheetGiven;
    if (this.live === undefined) {
      return;
    }
    this.live.onChanged = (state) => this.ShowLive(state);
    if (this.live.Pupil() !== 0) {
      this.pupil = this.live.Pupil();
    }
    this.PupilNumber.readOnly = this.live.Pupil() !== 0;
    this.ShowLive(this.live.State());
  }

  private ShowLive(state: LiveState): void {
    this.LiveStatus.textContent =
      this.live?.Pupil() === 0
        ? Tr('liveJoin')
        : state.waiting === 0 && state.joined
          ? Tr('liveSent')
          : Filled(Tr('liveWaiting'), state.waiting);
  }

  private SendLive(kind: LiveKind): void {
    if (this.live !== undefined && this.pupil !== 0 && this.set !== undefined) {
      this.live.Send(kind, this.set.HandInCode(this.pupil));
    }
  }

  // The view is shown: the focus where the pupil goes on.
  Focus(): void {
    this.FocusWhereWorkGoesOn();
  }

  private Shown(): PracticeShown {
    return JSON.parse(this.set!.StateJson()) as PracticeShown;
  }

  // An action taken, as it was first taken or replayed from storage.
  private Apply(action: Action): PracticeVerdict | FieldHint | null {
    this.actions.push(action);
    const set = this.set!;
    switch (action[0]) {
      case 'step':
        return JSON.parse(set.Step(action[1], action[2], action[3])) as PracticeVerdict;
      case 'done':
        return JSON.parse(set.Done()) as PracticeVerdict;
      case 'steps':
        return JSON.parse(set.Steps(action[1])) as PracticeVerdict;
      case 'hint':
        return JSON.parse(set.Hint(action[1] ?? '', action[2] ?? '', action[3] ?? '')) as FieldHint | null;
    }
  }

  private Keep(): void {
    if (this.set === undefined || this.otherTab) {
      return;
    }
    const key = KeyOf(this.shown);
    if ((this.store.Read(key)?.at ?? 0) !== this.keptAt) {
      this.SayOtherTab();
      return;
    }
    const at = Math.max(Date.now(), this.keptAt + 1);
    const fields = [...this.stepFields, this.StepsNeeded].map((field) => field.value);
    if (
      this.store.Write(key, { actions: this.actions, fields, at, ...(this.pupil !== 0 ? { pupil: this.pupil } : {}) })
    ) {
      this.keptAt = at;
    }
    // Once handed in, the code shown follows every answer.
    this.ShowHandIn();
  }

  // The number first: asked for at the first Hand in, and said again when
  // it is none a teacher gives.
  private HandInClick(): void {
    this.NumberRow.hidden = false;
    const pupil = this.numora.PupilOfText(this.PupilNumber.value);
    if (pupil === 0) {
      this.Say(this.numora.PupilNumberRule());
      if (this.PupilNumber.value.trim() !== '') {
        this.MarkWrong(this.PupilNumber);
      } else {
        this.PupilNumber.focus();
      }
      return;
    }
    this.Unmark(this.PupilNumber);
    this.Say('');
    if (this.live !== undefined && this.live.Pupil() === 0) {
      // Joined once, with the work so far: the teacher sees it at once.
      this.pupil = pupil;
      this.live.Join(pupil);
      this.PupilNumber.readOnly = true;
      if (this.shown.variants !== undefined) {
        this.Open({ ...this.shown }); // the number's variant, now there is one
      }
      this.SendLive('step');
    }
    this.pupil = this.live?.Pupil() || pupil;
    this.PupilNumber.value = String(this.pupil);
    this.Keep();
    this.ShowHandIn();
    if (this.live === undefined) {
      this.HandInText.focus();
    } else {
      this.FocusWhereWorkGoesOn(); // joined: the work goes on
    }
  }

  private ShowHandIn(): void {
    this.HandInArea.hidden = this.pupil === 0;
    if (this.set === undefined || this.pupil === 0) {
      return;
    }
    const code = this.set.HandInCode(this.pupil);
    Element('HandInShown').textContent = this.numora.HandInCodeLines(code);
    Element('HandInSpoken').textContent = this.numora.HandInCodeSpoken(code);
    DrawQrCode(this.HandInQr, code);
  }

  private SayOtherTab(): void {
    this.otherTab = true;
    this.Notice.textContent = Tr('changedInAnotherTab');
    this.Notice.hidden = false;
  }

  // The current exercise as the C++ has it: its steps so far, the fields
  // for the next, or the steps needed once Done, or the set's summary.
  private ShowExercise(): void {
    const shown = this.Shown();
    this.Title.textContent = shown.routine === '' ? Tr('practiceTitle') : Filled(Tr('practiceOf'), shown.routine);
    this.SeedText.textContent = shown.seed;
    this.Heading.textContent = Filled(Tr('exerciseOf'), shown.current + 1, shown.count, shown.start);
    this.Ending.hidden = shown.routine === '';
    this.ShowLines(shown);
    for (const field of [...this.stepFields, this.StepsNeeded]) {
      field.value = '';
      this.Unmark(field);
    }
    this.Say('');
    const stepping = !shown.done && !this.NumberFirst();
    for (const field of this.stepFields) {
      field.disabled = !stepping;
    }
    this.HintButton.disabled = this.NumberFirst();
    this.DoneButton.disabled = this.NumberFirst();
    if (this.NumberFirst()) {
      this.Heading.textContent = Tr('liveNumberFirst');
      this.Lines.replaceChildren();
      this.StepFields.hidden = true;
    }
    this.StepsRow.hidden = !shown.done || shown.finished;
    this.StepsNeeded.disabled = shown.finished;
    this.SummaryArea.hidden = !shown.finished;
    this.Summary.textContent = shown.summary;
    if (shown.finished && this.handInAtSummary) {
      this.NumberRow.hidden = false;
    }
  }

  private ShowLines(shown: PracticeShown): void {
    this.Lines.replaceChildren(...shown.lines.map((line) => Made('li', '', line)));
    this.From.textContent = Filled(Tr('fromNumber'), shown.number);
    // Ended: no row invites a step from the constant; Done is next.
    this.StepFields.hidden = shown.ended;
  }

  private FocusWhereWorkGoesOn(): void {
    if (this.live?.Pupil() === 0) {
      this.PupilNumber.focus(); // the number first, to join the class
      return;
    }
    const shown = this.Shown();
    if (shown.finished) {
      this.Summary.focus();
    } else if (shown.done) {
      this.StepsNeeded.focus();
    } else if (shown.ended) {
      this.DoneButton.focus();
    } else {
      (this.stepFields.find((field) => field.value === '') ?? this.Difference).focus();
    }
  }

  private Say(sentence: string): void {
    this.Verdict.textContent = sentence;
    this.Working.hidden = true;
  }

  // A wrong field: marked for the eye and for screen readers until it is
  // written again.
  private MarkWrong(field: HTMLInputElement): void {
    field.setAttribute('aria-invalid', 'true');
    field.setAttribute('aria-describedby', this.Verdict.id);
    field.focus();
    field.select();
  }

  private Unmark(field: HTMLInputElement): void {
    field.removeAttribute('aria-invalid');
    field.removeAttribute('aria-describedby');
  }

  private CheckStep(): void {
    if (this.Shown().done) {
      return;
    }
    const [largest, smallest, difference] = this.stepFields.map((field) => field.value);
    const verdict = this.Apply(['step', largest, smallest, difference]) as PracticeVerdict;
    this.Keep();
    this.SendLive(verdict.kind === 'right' ? 'step' : 'mistake');
    if (verdict.kind === 'exercise') {
      this.Say(verdict.sentence);
      this.DoneButton.focus();
      return;
    }
    if (verdict.kind === 'step') {
      this.Say(verdict.sentence);
      this.MarkWrong(this.stepFields[verdict.field]);
      this.ShowWorking(verdict.column);
      return;
    }
    this.ShowLines(this.Shown());
    for (const field of this.stepFields) {
      field.value = '';
      this.Unmark(field);
    }
    this.Say('');
    this.Keep();
    this.FocusWhereWorkGoesOn();
  }

  // The pupil's subtraction as written on paper, the first wrong column of
  // the difference marked; the sentence says the same in words.
  private ShowWorking(column: number): void {
    if (column === 0) {
      return;
    }
    const digits = this.shown.digits;
    const read = (field: HTMLInputElement): string => this.numora.ReadField(field.value); // as the check reads it
    const difference = read(this.Difference).padStart(digits, '0');
    const at = digits - column;
    const marked = Made('mark', '', difference[at]);
    this.Working.replaceChildren(
      `  ${read(this.LargestFirst)}\n\u2212 ${read(this.SmallestFirst)}\n  ${'\u2500'.repeat(digits)}\n  ${difference.slice(0, at)}`,
      marked,
      difference.slice(at + 1),
    );
    this.Working.hidden = false;
  }

  private DoneClick(): void {
    if (this.Shown().done) {
      return;
    }
    const verdict = this.Apply(['done']) as PracticeVerdict;
    this.Keep();
    this.SendLive(verdict.kind === 'right' ? 'step' : 'mistake');
    if (verdict.kind !== 'right') {
      this.Say(verdict.sentence);
      this.LargestFirst.focus();
      return;
    }
    this.ShowExercise();
    this.Keep();
    this.StepsNeeded.focus();
  }

  private CheckSteps(): void {
    const before = this.Shown();
    if (!before.done || before.finished) {
      return;
    }
    const verdict = this.Apply(['steps', this.StepsNeeded.value]) as PracticeVerdict;
    this.SendLive(verdict.kind === 'right' ? 'steps' : 'mistake');
    if (verdict.kind !== 'right') {
      this.Keep();
      this.Say(verdict.sentence);
      this.MarkWrong(this.StepsNeeded);
      return;
    }
    this.ShowExercise();
    if (!this.Shown().finished) {
      this.Say(Tr('nextExercise'));
    }
    this.Keep();
    this.FocusWhereWorkGoesOn();
  }

  private ShowHint(): void {
    const hint = this.Apply([
      'hint',
      this.LargestFirst.value,
      this.SmallestFirst.value,
      this.Difference.value,
    ]) as FieldHint | null;
    if (hint === null) {
      this.actions.pop(); // nothing hinted, nothing to replay
      return;
    }
    const field = this.stepFields[hint.field];
    field.value = hint.text;
    this.Unmark(field);
    this.Keep();
    this.SendLive('hint');
    field.focus();
  }
}

// `code` as a standard QR code (medium error correction, the quiet zone of
// four modules), 8 CSS pixels a module: about 360 pixels for a hundred
// characters, which a laptop's camera reads across a desk. Drawn at the
// screen's density, so it stays sharp.
function DrawQrCode(canvas: HTMLCanvasElement, code: string): void {
  const qr = qrcode(0, 'M');
  qr.addData(code, 'Alphanumeric');
  qr.make();
  const quiet = 4;
  const modules = qr.getModuleCount() + 2 * quiet;
  const module = 8;
  const scale = Math.max(1, Math.round(window.devicePixelRatio));
  canvas.width = canvas.height = modules * module * scale;
  canvas.style.width = canvas.style.height = `${modules * module}px`;
  const context = canvas.getContext('2d')!;
  context.fillStyle = '#fff';
  context.fillRect(0, 0, canvas.width, canvas.height);
  context.fillStyle = '#000';
  const size = module * scale;
  for (let row = 0; row < qr.getModuleCount(); ++row) {
    for (let column = 0; column < qr.getModuleCount(); ++column) {
      if (qr.isDark(row, column)) {
        context.fillRect((column + quiet) * size, (row + quiet) * size, size, size);
      }
    }
  }
}
