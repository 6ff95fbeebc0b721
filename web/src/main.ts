// The main window of the browser edition: the tool bar, the information
// line and the table, as the desktop's TMainForm has them, on the same C++.
import { ReadAddress, WriteAddress, type Address, type View } from './shared/address';
import { ErrorDisplay, InfoForm } from './shared/dialogs';
import { Element } from './shared/dom';
import { AskClassWord, NeedsClassWord } from './live/classWord';
import type { ExploreView } from './explore/explore';
import { StringGrid } from './table/grid';
import { ColumnWidths, RowHeight } from './table/layout';
import { GuardField, SetFieldText } from './shared/numericField';
import {
  CurrentLanguage,
  Languages,
  LinkedLanguage,
  LoadLanguage,
  PickLanguage,
  PseudoLanguage,
  SetLanguage,
  ShowPageTexts,
  Tr,
} from './shared/language';
import {
  IsTableRoutine,
  LoadClass,
  LoadExplore,
  LoadNumora,
  ModesOf,
  UseLanguage,
  type ExploreModule,
  type Mode,
  type Numora,
  type Table,
  type WorksheetLimits,
} from './shared/numora';
import type { ClassView } from './classview/classView';
import type { DemonstrateView } from './demonstrate/demonstrate';
import type { PracticeView } from './practice/practice';
import type { PrintView } from './print/print';
import { KeepUpToDate, NewVersionFirst, OfferNewVersion } from './shared/update';
import { Download, WorkbookBytes, type Cell } from './shared/workbook';

const WorkbookName = 'Numora.xlsx';

// A sheet's measure as the address writes it: none when it is the plain sheet.
function MeasureOf(state: {
  stepsFrom?: number;
  stepsTo?: number;
  variant?: number;
}): Pick<Address, 'steps' | 'variant'> {
  return {
    steps: state.stepsFrom ? [state.stepsFrom, state.stepsTo ?? state.stepsFrom] : undefined,
    variant: state.variant || undefined,
  };
}

// The views besides the table, each loaded on first use.
interface Views {
  explore: ExploreView;
  print: PrintView;
  practice: PracticeView;
  class: ClassView;
  demonstrate: DemonstrateView;
}

class TMainForm {
  private readonly Population: Table;
  private readonly modes: Mode[];
  private readonly SaveBitBtn = Element<HTMLButtonElement>('SaveBitBtn');
  private readonly FindButton = Element<HTMLButtonElement>('FindButton');
  private readonly NumIO = Element<HTMLInputElement>('NumIO');
  private readonly D3RadioButton = Element<HTMLInputElement>('D3RadioButton');
  private readonly D4RadioButton = Element<HTMLInputElement>('D4RadioButton');
  private readonly AboutButton = Element<HTMLButtonElement>('AboutButton');
  private readonly ExploreButton = Element<HTMLButtonElement>('ExploreButton');
  private readonly PrintViewButton = Element<HTMLButtonElement>('PrintViewButton');
  private readonly PracticeButton = Element<HTMLButtonElement>('PracticeButton');
  private readonly ClassButton = Element<HTMLButtonElement>('ClassButton');
  private readonly DemonstrateButton = Element<HTMLButtonElement>('DemonstrateButton');
  private readonly InfoPanel = Element<HTMLElement>('InfoPanel');
  private readonly Explanation = Element<HTMLElement>('Explanation');
  private readonly DataSG: StringGrid;
  private readonly errors = new ErrorDisplay(Element<HTMLDialogElement>('ErrorDisplay'));
  private readonly InfoForm: InfoForm;
  // The starting value Find last found, for the address; none after a mode switch.
  private found: string | undefined;
  private readonly numora: Numora;
  // The other views, made on first use as the desktop makes its windows.
  private readonly views: Partial<Views> = {};
  private readonly loading = new Map<keyof Views, Promise<Views[keyof Views]>>();
  // The survey's module on this thread, for Explore's texts and Practice's checks.
  private exploreModule: Promise<ExploreModule> | undefined;
  private readonly worksheetLimits: WorksheetLimits;
  private view: View = 'table';
  // The language the link or the user chose, kept in the address; none
  // when it follows the browser's.
  private linkedLanguage: string | undefined;

  constructor(numora: Numora, linkedLanguage: string | undefined) {
    this.numora = numora;
    this.linkedLanguage = linkedLanguage;
    this.ShowLanguageChoice();
    this.Population = new numora.Table();
    this.modes = ModesOf(numora);
    this.worksheetLimits = JSON.parse(numora.WorksheetLimitsJson()) as WorksheetLimits;
    this.InfoForm = new InfoForm(Element<HTMLDialogElement>('InfoForm'), numora.AboutText());
    const table = this.Population;
    this.DataSG = new StringGrid(
      Element('DataSG'),
      {
        RowCount: () => table.RowCount(),
        ColumnCount: () => numora.ColumnCount,
        Cell: (column, row) => table.Cell(column, row),
        RowCells: (row) => table.RowTexts(row).split('\t'),
        Explanation: (column, row) => table.Explanation(column, row),
      },
      ColumnWidths,
      RowHeight,
    );
    GuardField(this.NumIO, (text) => numora.IsAcceptableFieldText(text));

    this.SaveBitBtn.addEventListener('click', () => this.SaveBitBtnClick());
    this.FindButton.addEventListener('click', () => this.FindButtonClick());
    this.NumIO.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        this.FindButtonClick();
      }
    });
    // A click, or the arrow keys that check a radio button, rebuild the
    // table; so does a click on the one already checked.
    for (const radio of [this.D3RadioButton, this.D4RadioButton]) {
      radio.addEventListener('click', () => this.ModeClick(Number(radio.value)));
    }
    this.AboutButton.addEventListener('click', () => this.InfoForm.Show());
    this.ExploreButton.addEventListener('click', () => this.ExploreButtonClick());
    this.PrintViewButton.addEventListener('click', () => this.PrintButtonClick());
    this.PracticeButton.addEventListener('click', () => this.PracticeButtonClick());
    this.ClassButton.addEventListener('click', () => void this.ShowClass());
    this.DemonstrateButton.addEventListener('click', () => this.DemonstrateButtonClick());
    for (const back of ['ExploreBack', 'PrintBack', 'PracticeBack', 'ClassBack', 'DemonstrateBack']) {
      Element(back).addEventListener('click', () => this.ShowTable());
    }
    Element('CopyLinkButton').addEventListener('click', () => void this.CopyLink());
    window.addEventListener('hashchange', () => this.OpenAddress());
    this.DataSG.onCurrentChanged = () => this.ShowExplanation();
    document.addEventListener('keydown', (event) => this.Shortcut(event));

    this.OpenAddress();
  }

  private CheckedDigits(): number {
    return this.D3RadioButton.checked ? 3 : 4;
  }

  private ModeOf(digits: number): Mode {
    return this.modes.find((mode) => mode.digits === digits)!;
  }

  // The link the page was opened with, if it says anything valid.
  private OpenAddress(): void {
    // Addresses written for what was shown before are not written now.
    ++this.opened;
    this.entry = location.hash;
    if (location.hash === this.written) {
      return; // the page's own
    }
    const address = ReadAddress(
      location.hash,
      this.modes.map((mode) => mode.digits),
    );
    // The browser's Back or Forward to an address in another language: the
    // page opens again in it, as choosing the language does.
    if (address.lang !== this.linkedLanguage) {
      location.reload();
      return;
    }
    if (address.view !== 'table' && !this.tableMade) {
      // Opened on another view: the table is made now all the same, so
      // that it is whole when the user goes to it.
      this.Recalculate();
    }
    if (address.view === 'explore') {
      void this.ShowExplore(address);
      return;
    }
    if (address.view === 'print' || address.view === 'worksheet') {
      // Print shows the table's mode: a link to another mode switches the
      // table too, so that the table is the one printed when the user goes
      // back; a sheet of another routine leaves the table as it is.
      if (
        IsTableRoutine(this.modes, address.base ?? 10, address.digits) &&
        address.digits !== this.Population.DigitCount()
      ) {
        (address.digits === 3 ? this.D3RadioButton : this.D4RadioButton).checked = true;
        this.SwitchMode(address.digits!);
      }
      void this.ShowPrint(address);
      return;
    }
    if (address.view === 'practice') {
      void this.ShowPractice(address);
      return;
    }
    if (address.view === 'class') {
      void this.ShowClass();
      return;
    }
    if (address.view === 'demonstrate') {
      void this.ShowDemonstrate(address);
      return;
    }
    this.ShowView('table');
    if (NeedsClassWord(location.hash)) {
      AskClassWord();
    }
    const digits = address.digits ?? 4;
    (digits === 3 ? this.D3RadioButton : this.D4RadioButton).checked = true;
    // The page's markup is on screen before the script: what the person
    // typed into the field meanwhile stays.
    const typed = this.opened === 1 && this.NumIO.value !== this.NumIO.defaultValue;
    if (!typed) {
      SetFieldText(this.NumIO, String(this.ModeOf(digits).highest));
    }
    this.Recalculate();
    if (address.start !== undefined) {
      const answer = this.Population.Find(address.start, digits);
      if (answer.row > 0) {
        if (!typed) {
          SetFieldText(this.NumIO, address.start);
        }
        this.InfoPanel.textContent = answer.message;
        this.DataSG.SetRow(answer.row);
        this.found = this.Population.Cell(1, answer.row);
      }
    }
    this.ShowAddress();
  }

  // The address the page last wrote, which a hashchange need not open.
  private written: string | undefined;
  // The current history entry's address as the page last saw or wrote it,
  // and how many addresses it has opened.
  private entry = location.hash;
  private opened = 0;

  // After the frame: the browser takes its time over a new address, and the
  // view comes first. Not over an entry the browser's Back or Forward moved
  // to meanwhile, nor after an address opened since: that entry keeps its
  // own address, which its hashchange opens.
  private ShowAddress(): void {
    const address = this.Address();
    this.written = address;
    const opened = this.opened;
    requestAnimationFrame(() =>
      setTimeout(() => {
        if (opened !== this.opened || location.hash !== this.entry) {
          return;
        }
        history.replaceState(null, '', address);
        this.entry = location.hash;
      }),
    );
  }

  private Address(): string {
    return WriteAddress({ ...this.Shown(), lang: this.linkedLanguage });
  }

  private Shown(): Address {
    if (this.view === 'explore' && this.views.explore !== undefined) {
      return { view: 'explore', ...this.views.explore.State() };
    }
    if (this.view === 'print' && this.views.print !== undefined) {
      const state = this.views.print.State();
      return state.document === 'table'
        ? { view: 'print', digits: state.digits }
        : {
            view: 'worksheet',
            base: state.base === 10 ? undefined : state.base,
            digits: state.sheetDigits,
            count: state.count,
            seed: state.seed,
            key: state.key,
            ...MeasureOf(state),
          };
    }
    if (this.view === 'practice' && this.views.practice !== undefined) {
      const { base, digits, count, seed, live, variants, ...measure } = this.views.practice.State();
      return {
        view: 'practice',
        base: base === 10 ? undefined : base,
        digits,
        count,
        seed,
        ...MeasureOf(measure),
        variants,
        live,
      };
    }
    if (this.view === 'class') {
      return { view: 'class' };
    }
    if (this.view === 'demonstrate' && this.views.demonstrate !== undefined) {
      const { base, digits, start } = this.views.demonstrate.State();
      return { view: 'demonstrate', base: base === 10 ? undefined : base, digits, start };
    }
    return { view: 'table', digits: this.Population.DigitCount(), start: this.found };
  }

  // The languages to choose from, each in its own words. A choice reopens
  // the page in it, on what it shows, and the link keeps it.
  private ShowLanguageChoice(): void {
    const choice = Element<HTMLSelectElement>('LanguageChoice');
    const tags = Languages.map((language) => language.tag);
    choice.replaceChildren(
      ...Languages.map(({ tag, name }) => {
        const option = new Option(name, tag);
        option.lang = tag;
        return option;
      }),
    );
    choice.value = tags.includes(CurrentLanguage().tag) ? CurrentLanguage().tag : 'en';
    choice.addEventListener('change', () => {
      this.linkedLanguage = choice.value;
      location.hash = this.Address();
      location.reload();
    });
  }

  // One view at a time, the focus moved into it.
  private ShowView(view: View): void {
    if (view === this.view) {
      return;
    }
    if (this.view === 'explore') {
      this.views.explore?.Leave();
    }
    if (this.view === 'class') {
      this.views.class?.Leave();
    }
    // Demonstrate may leave full screen: the rest of the page takes the
    // focus once it is back.
    const left = this.view === 'demonstrate' ? this.views.demonstrate?.Leave() : undefined;
    this.view = view;
    const shown = {
      table: 'TableView',
      explore: 'ExploreView',
      print: 'PrintView',
      worksheet: 'PrintView',
      practice: 'PracticeView',
      class: 'ClassView',
      demonstrate: 'DemonstrateView',
    }[view];
    for (const id of ['TableView', 'ExploreView', 'PrintView', 'PracticeView', 'ClassView', 'DemonstrateView']) {
      Element(id).hidden = id !== shown;
    }
    this.FocusView(view);
    void left?.then(() => this.view === view && this.FocusView(view));
  }

  private FocusView(view: View): void {
    if (view === 'practice') {
      this.views.practice?.Focus();
      return;
    }
    if (view === 'class') {
      this.views.class?.Focus();
      return;
    }
    if (view === 'demonstrate') {
      this.views.demonstrate?.Focus();
      return;
    }
    const focus = { table: 'DataSG', explore: 'Base', print: 'DocumentChoice', worksheet: 'DocumentChoice' }[view];
    Element(focus).focus();
  }

  private ShowTable(): void {
    this.ShowView('table');
    this.ShowAddress();
  }

  ExploreButtonClick(): void {
    void this.ShowExplore({ view: 'explore', base: 10, digits: this.Population.DigitCount() });
  }

  // A view, its code and its module, loaded once, on first use: the table's
  // page is not kept waiting for them.
  private LoadView<V extends keyof Views>(view: V): Promise<Views[V]> {
    let loading = this.loading.get(view) as Promise<Views[V]> | undefined;
    if (loading === undefined) {
      loading = this.MakeView(view).then((made) => (this.views[view] = made));
      this.loading.set(view, loading);
    }
    return loading;
  }

  private MakeView<V extends keyof Views>(view: V): Promise<Views[V]> {
    const makers: { [W in keyof Views]: () => Promise<Views[W]> } = {
      explore: () => this.MakeExplore(),
      print: () => this.MakePrint(),
      practice: () => this.MakePractice(),
      class: () => this.MakeClass(),
      demonstrate: () => this.MakeDemonstrate(),
    };
    return makers[view]();
  }

  private async MakeExplore(): Promise<ExploreView> {
    const [module, { ExploreView }, { Demonstrable }] = await Promise.all([
      this.ExploreModuleOnce(),
      import('./explore/explore'),
      import('./demonstrate/demonstrate'),
    ]);
    const view = new ExploreView(module);
    view.tableDigits = () => this.Population.DigitCount();
    view.onFind = (start) => this.FindFromExplore(start);
    // Demonstrate takes fewer routines than Explore: its button says so.
    view.onChanged = () => {
      this.ShowAddress();
      Element<HTMLButtonElement>('DemonstrateRoutineButton').disabled = !Demonstrable(module, view.State());
    };
    view.onPractise = ({ base, digits }) => void this.ShowPractice({ view: 'practice', base, digits });
    // From the number Explore follows, else from a one and zeros.
    view.onDemonstrate = ({ base, digits, follow }) =>
      void this.ShowDemonstrate({ view: 'demonstrate', base, digits, start: follow ?? '1'.padEnd(digits, '0') });
    return view;
  }

  private async MakePrint(): Promise<PrintView> {
    const { PrintView } = await import('./print/print');
    const view = new PrintView(this.numora, () => this.ExploreModuleOnce());
    view.onChanged = () => this.ShowAddress();
    view.onPractise = (state) =>
      void this.ShowPractice({
        view: 'practice',
        base: state.base === 10 ? undefined : state.base,
        digits: state.sheetDigits,
        count: state.count,
        seed: state.seed,
        ...MeasureOf(state),
      });
    return view;
  }

  private async MakePractice(): Promise<PracticeView> {
    const [module, { PracticeView }] = await Promise.all([this.ExploreModuleOnce(), import('./practice/practice')]);
    const view = new PracticeView(module);
    view.freshSeed = () => this.FreshSeed();
    view.onChanged = () => this.ShowAddress();
    return view;
  }

  private async MakeClass(): Promise<ClassView> {
    const [module, { ClassView }] = await Promise.all([LoadClass(), import('./classview/classView')]);
    UseLanguage(module, CurrentLanguage());
    return new ClassView(module);
  }

  private async MakeDemonstrate(): Promise<DemonstrateView> {
    const [module, { DemonstrateView }] = await Promise.all([
      this.ExploreModuleOnce(),
      import('./demonstrate/demonstrate'),
    ]);
    const view = new DemonstrateView(module);
    view.onChanged = () => this.ShowAddress();
    return view;
  }

  private ExploreModuleOnce(): Promise<ExploreModule> {
    this.exploreModule ??= LoadExplore().then((module) => {
      UseLanguage(module, CurrentLanguage());
      return module;
    });
    return this.exploreModule;
  }

  private async ShowExplore(address: Address): Promise<void> {
    const explore = await this.LoadView('explore');
    this.ShowView('explore');
    await explore.Open(address);
    this.ShowAddress();
  }

  // A square chosen on the map of the table's routine: its row becomes
  // current, as the desktop's Explore window finds it in the table.
  private FindFromExplore(start: string): void {
    const answer = this.Population.Find(start, this.CheckedDigits());
    if (answer.row > 0) {
      SetFieldText(this.NumIO, start);
      this.InfoPanel.textContent = answer.message;
      this.DataSG.SetRow(answer.row);
      this.found = this.Population.Cell(1, answer.row);
    }
  }

  PrintButtonClick(): void {
    void this.ShowPrint({ view: 'print' });
  }

  private async ShowPrint(address: Address): Promise<void> {
    const print = await this.LoadView('print');
    this.ShowView('print');
    // A sheet's link names its routine; the table printed is the window's,
    // or the sheet's when the sheet's is one of the table's.
    print.Open({
      document: address.view === 'worksheet' ? 'worksheet' : 'table',
      digits: IsTableRoutine(this.modes, address.base ?? 10, address.digits)
        ? address.digits!
        : this.Population.DigitCount(),
      base: address.view === 'worksheet' ? address.base : undefined,
      sheetDigits: address.view === 'worksheet' ? address.digits : undefined,
      count: address.count,
      seed: address.seed,
      key: address.key,
      stepsFrom: address.steps?.[0],
      stepsTo: address.steps?.[1],
      variant: address.variant,
    });
    this.ShowAddress();
  }

  PracticeButtonClick(): void {
    void this.ShowPractice({ view: 'practice', digits: this.Population.DigitCount() });
  }

  private FreshSeed(): string {
    return String(Math.floor(Math.random() * this.worksheetLimits.freshSeeds));
  }

  // The set a link, a button or Print asks for: the worksheet's count
  // unless it says another, a fresh seed unless it says one. A routine
  // Practice does not take opens the table's instead.
  private async ShowPractice(address: Address): Promise<void> {
    const practice = await this.LoadView('practice');
    const limits = this.worksheetLimits;
    const count =
      address.count !== undefined && address.count >= limits.fewest && address.count <= limits.most
        ? address.count
        : limits.usual;
    const seed = address.seed ?? this.FreshSeed();
    const digits = address.digits ?? this.Population.DigitCount();
    const measure = { stepsFrom: address.steps?.[0], stepsTo: address.steps?.[1], variant: address.variant };
    const live = { live: address.live, variants: address.variants };
    if (!practice.Open({ base: address.base ?? 10, digits, count, seed, ...measure, ...live })) {
      practice.Open({ base: 10, digits: this.Population.DigitCount(), count, seed: this.FreshSeed() });
    }
    this.ShowView('practice');
    practice.Focus();
    this.ShowAddress();
  }

  // The class view; the codes it keeps come back with it.
  private async ShowClass(): Promise<void> {
    const view = await this.LoadView('class');
    this.ShowView('class');
    view.Focus();
    this.ShowAddress();
  }

  DemonstrateButtonClick(): void {
    void this.ShowDemonstrate({ view: 'demonstrate', digits: this.Population.DigitCount() });
  }

  // The routine and number a link or a button asks for, on the table's
  // digits unless it says others; a routine Demonstrate does not take
  // opens the table's instead.
  private async ShowDemonstrate(address: Address): Promise<void> {
    const view = await this.LoadView('demonstrate');
    if (
      !view.Open({ base: address.base ?? 10, digits: address.digits ?? this.Population.DigitCount() }, address.start)
    ) {
      view.Open({ base: 10, digits: this.Population.DigitCount() });
    }
    this.ShowView('demonstrate');
    view.Focus();
    this.ShowAddress();
  }

  private async CopyLink(): Promise<void> {
    const link = new URL(this.Address(), location.href).href;
    const said = Element('LinkCopied');
    try {
      await navigator.clipboard.writeText(link);
      said.textContent = Tr('linkCopied');
    } catch {
      said.textContent = link;
    }
    setTimeout(() => (said.textContent = ''), 4000);
  }

  // Whether the table has been made once: a link to another view leaves it
  // to be made.
  private tableMade = false;

  Recalculate(): void {
    this.tableMade = true;
    this.Population.Recalculate(this.CheckedDigits());
    this.InfoPanel.textContent = this.Population.InfoText();
    this.DataSG.Reload();
    this.ShowExplanation();
  }

  private ModeClick(digits: number): void {
    this.SwitchMode(digits);
    this.ShowAddress();
  }

  // The table of the mode whose radio button is checked, from its highest value.
  private SwitchMode(digits: number): void {
    this.found = undefined;
    SetFieldText(this.NumIO, String(this.ModeOf(digits).highest));
    this.Recalculate();
  }

  FindButtonClick(): void {
    const answer = this.Population.Find(this.NumIO.value, this.CheckedDigits());
    if (answer.error !== '') {
      this.errors.Show(answer.error, this.NumIO);
      return;
    }
    if (answer.message !== '') {
      this.InfoPanel.textContent = answer.message;
    }
    if (answer.row > 0) {
      this.DataSG.SetRow(answer.row);
      this.found = this.Population.Cell(1, answer.row);
      this.ShowAddress();
    }
  }

  SaveBitBtnClick(): void {
    const rows = JSON.parse(this.Population.WorkbookCells()) as Cell[][];
    Download(WorkbookBytes([{ name: '', rows }]), WorkbookName);
  }

  private ShowExplanation(): void {
    const { column, row } = this.DataSG.CurrentCell();
    this.Explanation.textContent = this.Population.Explanation(column, row);
  }

  private Shortcut(event: KeyboardEvent): void {
    if (document.querySelector('dialog[open]') !== null) {
      return;
    }
    if (this.view !== 'table') {
      return; // the table's shortcuts are the table's
    }
    const ctrl = event.ctrlKey || event.metaKey;
    if (ctrl && event.key.toLowerCase() === 'f') {
      event.preventDefault();
      this.NumIO.focus();
      this.NumIO.select();
    } else if (ctrl && event.key.toLowerCase() === 's') {
      event.preventDefault();
      this.SaveBitBtnClick();
    } else if (ctrl && event.key.toLowerCase() === 'p') {
      event.preventDefault();
      this.PrintButtonClick();
    } else if (event.key === 'F1') {
      event.preventDefault();
      this.InfoForm.Show();
    } else if (event.key === 'F2') {
      event.preventDefault();
      this.PracticeButtonClick();
    }
  }
}

async function Start(): Promise<void> {
  // The module starts loading at once; whether a new version waits is
  // asked meanwhile, before this version's catalogue is fetched.
  const loading = LoadNumora();
  await NewVersionFirst();
  const linked = LinkedLanguage(new URLSearchParams(location.hash.slice(1)).get('lang'));
  const [numora, language] = await Promise.all([
    loading,
    LoadLanguage(linked ?? PickLanguage(navigator.languages), OfferNewVersion),
  ]);
  UseLanguage(numora, language);
  SetLanguage(language, (source) => numora.PseudoText(source));
  document.documentElement.lang = language.tag === PseudoLanguage ? 'en' : language.tag;
  ShowPageTexts(document);
  new TMainForm(numora, linked);
  document.documentElement.dataset.build = __NUMORA_BUILD__;
  document.body.dataset.ready = 'true';
  // For the benchmarks: the moment the first table is on screen.
  requestAnimationFrame(() => setTimeout(() => performance.mark('numora-table-painted')));
  KeepUpToDate().catch(() => {});
}

void Start();
