// Runs surveys in a worker and keeps the last few: a new routine stops the
// one before it, Cancel stops it, and a routine surveyed before comes back
// at once. Every worker is made from the module this thread compiled, and
// a spare worker waits ready, so a stopped survey's successor starts
// without fetching or compiling the module again.
import { CurrentLanguage } from '../shared/language';
import { CompileExplore, type SurveyView } from '../shared/numora';
import type { SurveyReply, SurveyRequest, WorkerStart } from './survey.worker';

export interface Surveyed {
  view: SurveyView;
  steps: Uint16Array | null; // per number, when mapped
  attractors: Uint16Array | null;
}

export type SurveyOutcome = { kind: 'done'; surveyed: Surveyed } | { kind: 'cancelled' };

const RecentRoutines = 8;

// A worker and the moment it has its module: what is posted to it before
// then waits, so that the module comes first.
interface SurveyWorker {
  worker: Worker;
  given: Promise<void>;
}

export class Surveyor {
  private readonly code = CompileExplore();
  // Whether a worker has warmed the module's code, which its successors share.
  private warm = false;
  private worker = this.NewWorker();
  // Made once the first survey is in, which has warmed the module's code:
  // the spare then only instantiates it, and is ready before it is needed.
  private spare: SurveyWorker | undefined;
  private running: ((outcome: SurveyOutcome) => void) | undefined;
  private readonly recent = new Map<string, Surveyed>();
  onProgress: (done: number, of: number) => void = () => {};

  // The routine's survey: from those kept, or from the worker.
  Survey(base: number, digits: number): Promise<SurveyOutcome> {
    this.Cancel();
    const key = `${base}:${digits}`;
    const kept = this.recent.get(key);
    if (kept !== undefined) {
      this.recent.delete(key); // the newest again
      this.recent.set(key, kept);
      return Promise.resolve({ kind: 'done', surveyed: kept });
    }
    // For the benchmarks: from the request to the survey in hand.
    const started = performance.now();
    return new Promise((resolve) => {
      this.running = resolve;
      const { worker, given } = this.worker;
      worker.onmessage = (event: MessageEvent<SurveyReply>) => {
        const reply = event.data;
        if (reply.kind === 'progress') {
          this.onProgress(reply.done, reply.of);
        } else if (reply.kind === 'done') {
          this.running = undefined;
          this.spare ??= this.NewWorker();
          performance.measure('numora-survey', { start: started, detail: key });
          const surveyed = {
            view: JSON.parse(reply.view) as SurveyView,
            steps: reply.steps,
            attractors: reply.attractors,
          };
          if (surveyed.view.error === undefined) {
            this.Keep(key, surveyed);
          }
          resolve({ kind: 'done', surveyed });
        }
      };
      const request: SurveyRequest = { base, digits, language: CurrentLanguage() };
      void given.then(() => worker.postMessage(request));
    });
  }

  IsRunning(): boolean {
    return this.running !== undefined;
  }

  // Stops the survey under way, if any, at once.
  Cancel(): void {
    if (this.running === undefined) {
      return;
    }
    const resolve = this.running;
    this.running = undefined;
    this.worker.worker.terminate();
    this.worker = this.spare ?? this.NewWorker();
    this.spare = this.NewWorker();
    resolve({ kind: 'cancelled' });
  }

  private NewWorker(): SurveyWorker {
    const worker = new Worker(new URL('./survey.worker.ts', import.meta.url), { type: 'module', name: 'survey' });
    worker.addEventListener('message', (event: MessageEvent<SurveyReply>) => {
      if (event.data.kind === 'ready') {
        this.warm = true;
      }
    });
    const given = this.code.then((code) => {
      const start: WorkerStart = { code, warm: this.warm };
      worker.postMessage(start);
    });
    return { worker, given };
  }

  private Keep(key: string, surveyed: Surveyed): void {
    this.recent.set(key, surveyed);
    if (this.recent.size > RecentRoutines) {
      this.recent.delete(this.recent.keys().next().value!);
    }
  }
}
