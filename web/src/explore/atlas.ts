// Explore's atlas, as the desktop's: bases down, digit counts across, each
// cell the number of cycles, coloured by it, a single attractor marked,
// filled as a worker of its own finds them. A grid by WAI-ARIA's pattern:
// one stop for Tab, the arrow keys along the cells, Enter or a click opens
// the cell's routine.
import { CurrentLanguage } from '../shared/language';
import { CompileExplore, type ExploreModule } from '../shared/numora';
import type { AtlasRequest, SurveyReply, WorkerStart } from './survey.worker';
import './atlas.css';

interface AtlasCell {
  cycles: number;
  single: boolean;
  text: string;
}

export class AtlasView {
  private readonly numora: ExploreModule;
  private readonly panel: HTMLElement;
  private readonly grid: HTMLTableElement;
  private readonly status: HTMLElement;
  private readonly view: { columns: number; lowestBase: number; highestBase: number };
  private readonly cells = new Map<string, { element: HTMLTableCellElement; cell?: AtlasCell }>();
  private worker: Worker | undefined;
  private reachable = 0;
  private found = 0;
  private mostCycles = 2;
  onChoose: (base: number, digits: number) => void = () => {};

  constructor(numora: ExploreModule, panel: HTMLElement, grid: HTMLTableElement, status: HTMLElement) {
    this.numora = numora;
    this.panel = panel;
    this.grid = grid;
    this.status = status;
    this.view = JSON.parse(numora.AtlasViewJson()) as AtlasView['view'];
    this.Build();
  }

  // Shows the atlas, finding it the first time.
  Open(): void {
    this.panel.hidden = false;
    if (this.worker === undefined) {
      this.Find();
    }
    this.grid.querySelector<HTMLElement>('[tabindex="0"]')?.focus();
  }

  Close(): void {
    this.panel.hidden = true;
  }

  IsComplete(): boolean {
    return this.found === this.reachable;
  }

  private Build(): void {
    const head = this.grid.createTHead().insertRow();
    head.append(document.createElement('td'));
    for (let digits = 1; digits <= this.view.columns; ++digits) {
      const heading = document.createElement('th');
      heading.scope = 'col';
      heading.textContent = String(digits);
      head.append(heading);
    }
    const body = this.grid.createTBody();
    for (let base = this.view.lowestBase; base <= this.view.highestBase; ++base) {
      const row = body.insertRow();
      const heading = document.createElement('th');
      heading.scope = 'row';
      heading.textContent = String(base);
      row.append(heading);
      for (let digits = 1; digits <= this.view.columns; ++digits) {
        const element = row.insertCell();
        element.setAttribute('role', 'gridcell');
        element.tabIndex = base === 10 && digits === 4 ? 0 : -1;
        const pending = JSON.parse(this.numora.AtlasPendingJson(base, digits)) as { reach: boolean; text: string };
        this.reachable += pending.reach ? 1 : 0;
        element.setAttribute('aria-label', pending.text);
        element.title = pending.text;
        element.dataset.base = String(base);
        element.dataset.digits = String(digits);
        this.cells.set(`${base}:${digits}`, { element });
      }
    }
    this.grid.addEventListener('click', (event) => {
      const cell = (event.target as HTMLElement).closest<HTMLTableCellElement>('td[role="gridcell"]');
      if (cell !== null) {
        this.Choose(cell);
      }
    });
    this.grid.addEventListener('keydown', (event) => this.Key(event));
  }

  private Find(): void {
    this.worker = new Worker(new URL('./survey.worker.ts', import.meta.url), { type: 'module', name: 'atlas' });
    this.worker.onmessage = (event: MessageEvent<SurveyReply>) => {
      const reply = event.data;
      if (reply.kind === 'atlas-cell') {
        this.Fill(reply.base, reply.digits, JSON.parse(reply.cell) as AtlasCell);
      } else if (reply.kind === 'atlas-done') {
        this.ShowStatus();
      }
    };
    const worker = this.worker;
    void CompileExplore().then((code) => {
      const start: WorkerStart = { code, warm: true };
      worker.postMessage(start);
      const request: AtlasRequest = { kind: 'atlas', language: CurrentLanguage() };
      worker.postMessage(request);
    });
    this.ShowStatus();
  }

  private Fill(base: number, digits: number, cell: AtlasCell): void {
    const kept = this.cells.get(`${base}:${digits}`)!;
    kept.cell = cell;
    ++this.found;
    kept.element.textContent = cell.single ? `${cell.cycles}\u2022` : String(cell.cycles);
    kept.element.classList.toggle('single', cell.single);
    kept.element.setAttribute('aria-label', cell.text);
    kept.element.title = cell.text;
    if (cell.cycles > this.mostCycles) {
      this.mostCycles = cell.cycles;
      for (const other of this.cells.values()) {
        this.Colour(other.element, other.cell);
      }
    } else {
      this.Colour(kept.element, cell);
    }
    if (this.found % 50 === 0 || this.IsComplete()) {
      this.ShowStatus();
    }
  }

  // From pale blue to red by the number of cycles, on a log scale, light
  // enough throughout for black text (as the desktop's).
  private Colour(element: HTMLElement, cell: AtlasCell | undefined): void {
    if (cell === undefined) {
      return;
    }
    const share = Math.log(cell.cycles) / Math.log(this.mostCycles);
    const hue = 216 - 216 * share;
    element.style.setProperty('--cell', `hsl(${hue.toFixed(0)} 100% ${(93 - 28 * share).toFixed(0)}%)`);
  }

  private ShowStatus(): void {
    this.status.textContent = this.IsComplete()
      ? this.status.dataset.done!.replace('%1', String(this.reachable))
      : this.status.dataset.finding!.replace('%1', String(this.found)).replace('%2', String(this.reachable));
  }

  private Choose(element: HTMLTableCellElement): void {
    this.Close();
    this.onChoose(Number(element.dataset.base), Number(element.dataset.digits));
  }

  private Key(event: KeyboardEvent): void {
    const cell = (event.target as HTMLElement).closest<HTMLTableCellElement>('td[role="gridcell"]');
    if (cell === null) {
      return;
    }
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      this.Choose(cell);
      return;
    }
    if (event.key === 'Escape') {
      this.Close();
      return;
    }
    const moves: Record<string, [number, number]> = {
      ArrowUp: [-1, 0],
      ArrowDown: [1, 0],
      ArrowLeft: [0, -1],
      ArrowRight: [0, 1],
    };
    const move = moves[event.key];
    if (move === undefined) {
      return;
    }
    event.preventDefault();
    const next = this.cells.get(`${Number(cell.dataset.base) + move[0]}:${Number(cell.dataset.digits) + move[1]}`);
    if (next !== undefined) {
      cell.tabIndex = -1;
      next.element.tabIndex = 0;
      next.element.focus();
    }
  }
}
