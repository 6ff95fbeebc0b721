// The Explore view, as the desktop's Explore window: any routine's survey,
// its attractors, the steps chart, the map of up to a million starting
// values, and the path of any number. The survey runs in a worker; this
// view only lays out what it answers.
import { AtlasView } from './atlas';
import { Element } from '../shared/dom';
import { Tr } from '../shared/language';
import { MapView, type ColourBy } from './mapView';
import type { ExploreLimits, ExploreModule } from '../shared/numora';
import { StepChart } from './stepChart';
import { Surveyor, type Surveyed } from './surveyor';
import { Download, WorkbookBytes } from '../shared/workbook';
import './explore.css';

export interface Routine {
  base: number;
  digits: number;
}

export interface ExploreState extends Routine {
  follow?: string;
  colour?: 'attractor';
}

// The map takes at most this height before the rest of the view.
const MostMapHeight = 320;
const WorkbookName = 'Numora survey.xlsx';

export class ExploreView {
  private readonly numora: ExploreModule;
  private readonly limits: ExploreLimits;
  private readonly surveyor = new Surveyor();
  private readonly Base = Element<HTMLInputElement>('Base');
  private readonly Digits = Element<HTMLInputElement>('Digits');
  private readonly ColourChoice = Element<HTMLSelectElement>('ColourChoice');
  private readonly View = Element<HTMLElement>('ExploreView');
  private readonly SaveButton = Element<HTMLButtonElement>('SaveSurveyButton');
  private readonly PractiseButton = Element<HTMLButtonElement>('PractiseRoutineButton');
  private readonly Summary = Element<HTMLElement>('Summary');
  private readonly ProgressRow = Element<HTMLElement>('ProgressRow');
  private readonly Progress = Element<HTMLProgressElement>('Progress');
  private readonly CancelButton = Element<HTMLButtonElement>('CancelButton');
  private readonly MapArea = Element<HTMLElement>('MapArea');
  private readonly Hint = Element<HTMLElement>('Hint');
  private readonly TooLarge = Element<HTMLElement>('TooLarge');
  private readonly Legend = Element<HTMLElement>('Legend');
  private readonly Attractors = Element<HTMLTableElement>('Attractors');
  private readonly Follow = Element<HTMLInputElement>('Follow');
  private readonly PathView = Element<HTMLElement>('PathView');
  private readonly ChartArea = Element<HTMLElement>('Chart');
  private readonly Map: MapView;
  private readonly Chart: StepChart;
  private atlas: AtlasView | undefined; // made on first use
  // What is on show: the routine, and its survey where it has one.
  private routine: Routine = { base: 10, digits: 4 };
  private asked: Routine = { base: 10, digits: 4 }; // the last routine asked for
  private readonly edited = new Set<HTMLInputElement>(); // typed into, not yet asked for
  private surveyed: Surveyed | undefined;
  private outlinedAttractor = -1;
  private followRule = '';
  // The table's own routine (base 10 with its digits): a chosen square finds its row.
  tableDigits: () => number = () => 4;
  onFind: (startValue: string) => void = () => {};
  onChanged: () => void = () => {};
  onPractise: (routine: Routine) => void = () => {};
  onDemonstrate: (state: ExploreState) => void = () => {};

  constructor(numora: ExploreModule) {
    this.numora = numora;
    this.limits = JSON.parse(numora.ExploreLimitsJson()) as ExploreLimits;
    this.Base.min = String(this.limits.lowestBase);
    this.Base.max = String(this.limits.highestBase);
    this.Digits.min = '1';
    this.Digits.max = String(this.limits.mostDigits);
    this.Follow.placeholder = this.limits.followPlaceholder;
    this.Attractors.tHead!.rows[0].replaceChildren(
      ...this.limits.columns.map((title) => {
        const cell = document.createElement('th');
        cell.scope = 'col';
        cell.textContent = title;
        return cell;
      }),
    );
    this.Map = new MapView(
      Element('MapFrame'),
      document.querySelector<HTMLCanvasElement>('.map-picture')!,
      Element('MapCursor'),
      Element('MapTip'),
      Element('MapSpoken'),
    );
    this.Map.describe = (index) => numora.NumberDescription(this.routine.base, this.routine.digits, index);
    this.Map.onChoose = (index) => this.ChooseNumber(index);
    this.Chart = new StepChart(this.ChartArea);
    this.Chart.onPressed = (steps) => {
      this.SelectAttractor(-1);
      this.Map.SetOutlinedSteps(steps);
    };
    this.surveyor.onProgress = (done, of) => this.ShowProgress(done / of);

    const routineChanged = (): void => {
      this.edited.clear();
      const base = this.Base.valueAsNumber;
      const digits = this.Digits.valueAsNumber;
      // Against the routine asked for last, which may still be surveyed:
      // asking again for the one on show while another runs brings it back.
      if (
        Number.isInteger(base) &&
        Number.isInteger(digits) &&
        (base !== this.asked.base || digits !== this.asked.digits)
      ) {
        void this.ShowRoutine({ base, digits });
      }
    };
    for (const field of [this.Base, this.Digits]) {
      // Typed back to the routine asked for, a field holds nothing new: no
      // change event will come to clear it.
      field.addEventListener('input', () => {
        const asked = field === this.Base ? this.asked.base : this.asked.digits;
        if (field.valueAsNumber === asked) {
          this.edited.delete(field);
        } else {
          this.edited.add(field);
        }
      });
      field.addEventListener('change', routineChanged);
      field.addEventListener('keydown', (event) => event.key === 'Enter' && routineChanged());
    }
    this.ColourChoice.addEventListener('change', () => this.Recolour());
    this.SaveButton.addEventListener('click', () => this.Save());
    Element('AtlasButton').addEventListener('click', () => this.ShowAtlas());
    this.CancelButton.addEventListener('click', () => this.surveyor.Cancel());
    Element('ZoomIn').addEventListener('click', () => this.Map.ZoomIn());
    Element('ZoomOut').addEventListener('click', () => this.Map.ZoomOut());
    Element('ExploreView').addEventListener('keydown', (event) => {
      if (event.key === 'Escape' && this.surveyor.IsRunning()) {
        event.preventDefault();
        this.surveyor.Cancel();
      }
    });
    this.Follow.addEventListener('beforeinput', (event) => {
      const field = this.Follow;
      const text =
        field.value.slice(0, field.selectionStart ?? 0) +
        (event.data ?? '') +
        field.value.slice(field.selectionEnd ?? 0);
      if (event.inputType.startsWith('insert') && !numora.IsFollowText(this.routine.base, this.routine.digits, text)) {
        event.preventDefault();
      }
    });
    this.Follow.addEventListener('input', () => {
      // A paste that the rule refuses leaves the field as it was.
      if (!numora.IsFollowText(this.routine.base, this.routine.digits, this.Follow.value)) {
        this.Follow.value = this.followRule;
      }
      this.ShowPath();
      this.onChanged();
    });
    this.Attractors.addEventListener('click', (event) => {
      const row = (event.target as HTMLElement).closest('tr');
      if (row?.dataset.attractor !== undefined) {
        this.SelectAttractor(Number(row.dataset.attractor), true);
      }
    });
    this.Attractors.addEventListener('keydown', (event) => this.OnTableKey(event));
    this.PractiseButton.addEventListener('click', () => this.onPractise(this.routine));
    Element('DemonstrateRoutineButton').addEventListener('click', () => this.onDemonstrate(this.State()));
  }

  State(): ExploreState {
    return {
      base: this.routine.base,
      digits: this.routine.digits,
      follow: this.Follow.value === '' ? undefined : this.Follow.value.toUpperCase(),
      colour: this.ColourBy() === 'attractor' ? 'attractor' : undefined,
    };
  }

  private ColourBy(): ColourBy {
    return this.ColourChoice.value === 'attractor' ? 'attractor' : 'steps';
  }

  // Opens on what a link or the table asks for; values it cannot take are
  // left as they were.
  async Open(state: Partial<ExploreState>): Promise<void> {
    if (state.colour !== undefined) {
      this.ColourChoice.value = state.colour;
    }
    const base = state.base ?? this.routine.base;
    const digits = state.digits ?? this.routine.digits;
    const fits =
      base >= this.limits.lowestBase &&
      base <= this.limits.highestBase &&
      digits >= 1 &&
      digits <= this.limits.mostDigits;
    await this.ShowRoutine(fits ? { base, digits } : this.routine);
    if (state.follow !== undefined && this.numora.IsFollowText(this.routine.base, this.routine.digits, state.follow)) {
      this.Follow.value = state.follow;
      this.ShowPath();
    }
  }

  // Surveys the routine (at once, if kept) and shows it; beyond the
  // survey's limits only Follow works. A survey still running is stopped.
  // The atlas over the view; a cell chosen shows its routine.
  private ShowAtlas(): void {
    if (this.atlas === undefined) {
      const status = Element<HTMLElement>('AtlasStatus');
      status.dataset.done = Tr('atlasFound');
      status.dataset.finding = Tr('atlasFinding');
      this.atlas = new AtlasView(this.numora, Element('AtlasPanel'), Element<HTMLTableElement>('AtlasGrid'), status);
      this.atlas.onChoose = (base, digits) => {
        this.edited.clear();
        void this.ShowRoutine({ base, digits }).then(() => this.onChanged());
        this.Base.focus();
      };
    }
    this.atlas.Open();
  }

  async ShowRoutine(routine: Routine): Promise<void> {
    this.asked = routine;
    // No routine at all (a base beyond 36, no digits): say why, show the one before.
    const pathProblem = this.numora.FollowProblem(routine.base, routine.digits);
    if (pathProblem !== '') {
      this.asked = this.routine; // nothing new is shown
      this.Summary.textContent = pathProblem;
      this.ShowControls(this.routine);
      return;
    }
    const problem = this.numora.CycleProblem(routine.base, routine.digits);
    if (problem !== '') {
      this.surveyor.Cancel();
      this.ShowWithoutSurvey(routine, problem);
      return;
    }
    this.ShowControls(routine);
    // Busy until the survey asked for last is shown: screen readers wait
    // for it, and so can anyone who needs to know the view is up to date.
    this.View.setAttribute('aria-busy', 'true');
    const outcome = await this.surveyor.Survey(routine.base, routine.digits);
    if (!this.surveyor.IsRunning()) {
      this.View.removeAttribute('aria-busy');
    }
    this.HideProgress();
    if (outcome.kind === 'cancelled') {
      // Back to what is on show, unless a newer routine took its place.
      if (!this.surveyor.IsRunning()) {
        this.ShowControls(this.routine);
        this.Summary.textContent = this.surveyed?.view.summary ?? this.Summary.textContent;
      }
      return;
    }
    const { surveyed } = outcome;
    if (surveyed.view.error !== undefined) {
      this.Summary.textContent = surveyed.view.error;
      this.ShowControls(this.routine);
      return;
    }
    this.Show(routine, surveyed);
  }

  // A field typed into since the last routine was asked for keeps what was
  // typed: a survey that ends meanwhile must not take it back.
  private ShowControls(routine: Routine): void {
    if (!this.edited.has(this.Base)) {
      this.Base.value = String(routine.base);
    }
    if (!this.edited.has(this.Digits)) {
      this.Digits.value = String(routine.digits);
    }
  }

  private ShowProgress(share: number): void {
    const percent = Math.floor(share * 100);
    const base = this.Base.valueAsNumber;
    const digits = this.Digits.valueAsNumber;
    this.ProgressRow.hidden = false;
    this.Progress.value = Math.round(share * 1000);
    // Set once: a live region says a new text again each time it is set.
    const surveying = this.numora.SurveyingText(base, digits);
    if (this.Summary.textContent !== surveying) {
      this.Summary.textContent = surveying;
    }
    this.Progress.setAttribute('aria-valuetext', this.numora.ProgressText(base, digits, percent));
  }

  private HideProgress(): void {
    this.ProgressRow.hidden = true;
  }

  private Show(routine: Routine, surveyed: Surveyed): void {
    this.routine = routine;
    this.surveyed = surveyed;
    const { view } = surveyed;
    this.ShowControls(routine);
    // Past the survey's limits: the cycles alone, without counts to save or chart.
    this.SaveButton.disabled = !view.counted;
    this.ChartArea.hidden = !view.counted;
    this.ColourChoice.disabled = !view.counted;
    this.Summary.textContent = view.summary;
    this.MapArea.hidden = !view.mapped;
    this.TooLarge.hidden = view.mapped;
    this.TooLarge.textContent = view.noMap;
    this.Hint.textContent = this.IsTheTables(routine) ? view.findHint : view.followHint;
    this.ShowAttractors();
    this.outlinedAttractor = -1;
    this.Map.SetRoutine(surveyed, this.MapArea.clientWidth || 600, MostMapHeight, this.ColourBy());
    this.Recolour();
    this.ShowFollow();
    this.PractiseButton.disabled = !this.numora.CanPractise(routine.base, routine.digits);
    this.onChanged();
  }

  private ShowWithoutSurvey(routine: Routine, problem: string): void {
    this.routine = routine;
    this.surveyed = undefined;
    this.ShowControls(routine);
    this.HideProgress();
    this.SaveButton.disabled = true;
    this.Summary.textContent = this.numora.WithoutSurveyText(problem);
    this.MapArea.hidden = true;
    this.TooLarge.hidden = true;
    this.Map.SetRoutine(undefined, 0, 0, this.ColourBy());
    this.ShowAttractors();
    this.Recolour();
    this.ShowFollow();
    this.PractiseButton.disabled = !this.numora.CanPractise(routine.base, routine.digits);
    this.onChanged();
  }

  private IsTheTables(routine: Routine): boolean {
    return routine.base === 10 && routine.digits === this.tableDigits();
  }

  private ShowAttractors(): void {
    const body = this.Attractors.tBodies[0];
    const rows = (this.surveyed?.view.attractors ?? []).map((attractor, index) => {
      const row = document.createElement('tr');
      row.dataset.attractor = String(index);
      row.tabIndex = index === 0 ? 0 : -1;
      row.setAttribute('aria-selected', 'false');
      const counts = this.surveyed?.view.counted
        ? [attractor.grouped, attractor.share, String(attractor.mostSteps)]
        : [];
      const cells = [attractor.members, String(attractor.length), ...counts];
      for (const text of cells) {
        const cell = document.createElement('td');
        cell.textContent = text;
        row.append(cell);
      }
      // The members may be cut short on screen; the whole cycle is here.
      row.cells[0].title = attractor.members;
      return row;
    });
    body.replaceChildren(...rows);
    // The counts' headings go with the counts.
    const counted = this.surveyed === undefined || this.surveyed.view.counted;
    [...this.Attractors.tHead!.rows[0].cells].slice(2).forEach((heading) => (heading.hidden = !counted));
  }

  private SelectAttractor(index: number, toggle = false): void {
    const chosen = toggle && index === this.outlinedAttractor ? -1 : index;
    this.outlinedAttractor = chosen;
    for (const row of this.Attractors.tBodies[0].rows) {
      row.setAttribute('aria-selected', String(Number(row.dataset.attractor) === chosen));
    }
    if (chosen >= 0 || toggle) {
      this.Map.SetOutlinedAttractor(chosen);
      this.Chart.Show(this.surveyed?.view, this.ColourBy(), chosen);
    }
  }

  // Up and down the attractors; Space or Enter outlines one's basin.
  private OnTableKey(event: KeyboardEvent): void {
    const rows = [...this.Attractors.tBodies[0].rows];
    const at = rows.indexOf(document.activeElement as HTMLTableRowElement);
    if (at < 0) {
      return;
    }
    const to = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: rows.length - 1 }[event.key];
    if (to !== undefined) {
      event.preventDefault();
      const row = rows[Math.max(0, Math.min(to, rows.length - 1))];
      rows.forEach((other) => (other.tabIndex = other === row ? 0 : -1));
      row.focus();
    } else if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      this.SelectAttractor(at, true);
    }
  }

  private Recolour(): void {
    const colourBy = this.ColourBy();
    this.Map.SetColourBy(colourBy);
    this.Chart.Show(this.surveyed?.view, colourBy, this.outlinedAttractor);
    this.ShowLegend(colourBy);
    this.onChanged();
  }

  private ShowLegend(colourBy: ColourBy): void {
    const view = this.surveyed?.view;
    if (view === undefined || !view.mapped) {
      this.Legend.replaceChildren();
      return;
    }
    const entries: [number, string][] = [];
    if (colourBy === 'steps') {
      for (const bar of view.bars) {
        entries.push([view.stepColours[bar.steps], String(bar.steps)]);
      }
    } else {
      const shown = Math.min(view.attractors.length, this.limits.legendAttractors + 1);
      for (let a = 1; a < shown; ++a) {
        entries.push([view.attractorColours[a], view.attractors[a].legend]);
      }
    }
    const items = entries.map(([rgb, text]) => this.LegendEntry(rgb, text));
    const more = view.attractors.length - (this.limits.legendAttractors + 1);
    if (colourBy === 'attractor' && more > 0) {
      const span = document.createElement('span');
      span.textContent = this.numora.MoreAttractorsText(more);
      items.push(span);
    }
    const repdigits = this.LegendEntry(view.attractorColours[0], this.limits.repdigits);
    repdigits.title = this.limits.repdigitsSpoken;
    const heading = document.createElement('span');
    heading.textContent = colourBy === 'steps' ? this.limits.stepsHeading : this.limits.attractorsHeading;
    this.Legend.replaceChildren(heading, ...items, repdigits);
  }

  private LegendEntry(rgb: number, text: string): HTMLElement {
    const entry = document.createElement('span');
    entry.className = 'legend-entry';
    const swatch = document.createElement('span');
    swatch.className = 'swatch';
    swatch.style.background = `#${rgb.toString(16).padStart(6, '0')}`;
    entry.append(swatch, text);
    return entry;
  }

  private ShowFollow(): void {
    // A value followed before stays if the new routine takes it.
    if (!this.numora.IsFollowText(this.routine.base, this.routine.digits, this.Follow.value)) {
      this.Follow.value = '';
    }
    this.ShowPath();
  }

  private ShowPath(): void {
    this.followRule = this.Follow.value;
    this.PathView.textContent = this.numora.FollowText(this.routine.base, this.routine.digits, this.Follow.value);
  }

  private ChooseNumber(index: number): void {
    const text = this.numora.MapNumberText(this.routine.base, this.routine.digits, index);
    this.Follow.value = text;
    this.ShowPath();
    if (this.IsTheTables(this.routine)) {
      this.onFind(String(Number(text)));
    }
    this.onChanged();
  }

  private Save(): void {
    const view = this.surveyed?.view;
    if (view !== undefined) {
      Download(WorkbookBytes(view.sheets), WorkbookName);
    }
  }

  // Stops whatever runs when the view is left.
  Leave(): void {
    this.surveyor.Cancel();
  }
}
