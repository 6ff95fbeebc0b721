// The survey's own thread: the same C++ survey as the desktop's, so the
// page never waits on it. One survey at a time; the page stops one by
// ending the worker, which is immediate however deep the count is, and
// hands the next worker the module it compiled, so that nothing is
// compiled again.
import type { Language } from '../shared/language';
import { LoadExplore, UseLanguage, type ExploreModule } from '../shared/numora';

export interface SurveyRequest {
  base: number;
  digits: number;
  language: Language; // the page's, for the survey's texts and grouped counts
}

// The page's first message to a new worker: the survey's module, compiled,
// and whether a worker before this one already ran it warm. Without one,
// the worker fetches and compiles the module itself.
export interface WorkerStart {
  code: WebAssembly.Module;
  warm: boolean;
}

// Explore's atlas: every routine in the view's reach, smallest first.
export interface AtlasRequest {
  kind: 'atlas';
  language: Language;
}

export type SurveyReply =
  | { kind: 'ready' }
  | { kind: 'atlas-cell'; base: number; digits: number; cell: string }
  | { kind: 'atlas-done' }
  | { kind: 'progress'; done: number; of: number }
  | { kind: 'done'; view: string; steps: Uint16Array | null; attractors: Uint16Array | null };

// At most this many small surveys before the first real one.
const WarmUpRounds = 12;

// Often enough for a smooth bar, seldom enough to cost nothing.
const ProgressInterval = 50;

const post = (reply: SurveyReply, transfer: Transferable[] = []): void => self.postMessage(reply, { transfer });

// The language last told to the module.
let spoken = '';

function Survey(numora: ExploreModule, request: SurveyRequest): void {
  if (request.language.tag !== spoken) {
    UseLanguage(numora, request.language);
    spoken = request.language.tag;
  }
  const job = new numora.SurveyJob();
  try {
    let told = performance.now();
    const view = job.Run(request.base, request.digits, (done, of) => {
      const now = performance.now();
      if (now - told >= ProgressInterval) {
        told = now;
        post({ kind: 'progress', done, of });
      }
    });
    // Copies out of the module's memory, handed over without a second copy.
    const steps = job.MapSteps()?.slice() ?? null;
    const attractors = job.MapAttractors()?.slice() ?? null;
    post(
      { kind: 'done', view, steps, attractors },
      [steps?.buffer, attractors?.buffer].filter((b) => b !== undefined),
    );
  } finally {
    job.delete();
  }
}

// The engine's fast code for the module is shared by every worker made from
// it: once one worker has warmed it, the next starts fast.
function Start(code: WebAssembly.Module | undefined, warm: boolean): Promise<ExploreModule> {
  return LoadExplore(code === undefined ? undefined : Promise.resolve(code)).then((numora) => {
    // Small surveys first, until the engine has compiled the counting code
    // for speed: it starts on quickly made code and swaps in the fast code
    // only between calls, so otherwise the first survey the user asks for
    // would run slow throughout.
    const times: number[] = [];
    for (let round = 0; round < (warm ? 0 : WarmUpRounds); ++round) {
      const warmUp = new numora.SurveyJob();
      const start = performance.now();
      warmUp.Run(10, 10, () => {});
      times.push(performance.now() - start);
      warmUp.delete();
      if (times.length > 1 && times[times.length - 1] < times[0] * 0.5) {
        break;
      }
    }
    post({ kind: 'ready' });
    return numora;
  });
}

function Atlas(numora: ExploreModule, request: AtlasRequest): void {
  UseLanguage(numora, request.language);
  spoken = request.language.tag;
  const view = JSON.parse(numora.AtlasViewJson()) as { columns: number; lowestBase: number; highestBase: number };
  for (let digits = 1; digits <= view.columns; ++digits) {
    for (let base = view.lowestBase; base <= view.highestBase; ++base) {
      const cell = numora.AtlasCellJson(base, digits);
      if (cell !== 'null') {
        post({ kind: 'atlas-cell', base, digits, cell });
      }
    }
  }
  post({ kind: 'atlas-done' });
}

let ready: Promise<ExploreModule> | undefined;

self.addEventListener('message', (event: MessageEvent<SurveyRequest | AtlasRequest | WorkerStart>) => {
  const message = event.data;
  if ('code' in message) {
    ready ??= Start(message.code, message.warm);
    return;
  }
  ready ??= Start(undefined, false);
  void ready.then((numora) => ('kind' in message ? Atlas(numora, message) : Survey(numora, message)));
});
