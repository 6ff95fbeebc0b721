// A learning platform's runtime as a SCORM package meets it: the API object
// its frames offer (`API` for SCORM 1.2, `API_1484_11` for 2004), and the
// two versions' names for the same values behind one small interface.

export type ScormVersion = '1.2' | '2004';

interface Api12 {
  LMSInitialize(empty: ''): string;
  LMSGetValue(name: string): string;
  LMSSetValue(name: string, value: string): string;
  LMSCommit(empty: ''): string;
  LMSFinish(empty: ''): string;
}

interface Api2004 {
  Initialize(empty: ''): string;
  GetValue(name: string): string;
  SetValue(name: string, value: string): string;
  Commit(empty: ''): string;
  Terminate(empty: ''): string;
}

// One interaction as both versions record it.
export interface Interaction {
  id: string;
  description: string;
  answer: string;
  correct: string;
  right: boolean;
  latency: number; // milliseconds
}

// What the package tells the platform after each step.
export interface Report {
  score: number;
  most: number;
  percent: number; // what 1.2 holds: its scores go from 0 to 100
  location: string;
  suspendData: string;
  finished: boolean;
  passed: boolean | undefined; // undefined: no pass asked
}

export interface Platform {
  readonly version: ScormVersion;
  // Each false when the platform refused the call.
  Start(): boolean;
  Get(value: 'entry' | 'suspendData' | 'language' | 'learnerId' | 'interactionCount'): string;
  Send(report: Report, interactions: readonly Interaction[], from: number): boolean;
  Finish(finished: boolean, sessionTime: number): boolean;
}

// The standard's search: up the chain of parent frames, then the opener's;
// a frame of another origin cannot be read and ends that chain.
function FindApi(name: 'API' | 'API_1484_11', start: Window): unknown {
  const search = (from: Window | null): unknown => {
    for (let frame = from, tries = 0; frame !== null && tries < 500; ++tries) {
      try {
        const api = (frame as unknown as Record<string, unknown>)[name];
        if (api !== undefined && api !== null) {
          return api;
        }
      } catch {
        return undefined;
      }
      if (frame.parent === frame) {
        break;
      }
      frame = frame.parent;
    }
    return undefined;
  };
  return search(start) ?? search(start.opener as Window | null);
}

const True = (answer: string | boolean): boolean => String(answer) === 'true';

// A duration as 1.2 writes it: HHHH:MM:SS.SS.
function Duration12(milliseconds: number): string {
  const hundredths = Math.round(milliseconds / 10);
  const seconds = Math.floor(hundredths / 100) % 60;
  const minutes = Math.floor(hundredths / 6000) % 60;
  const hours = Math.min(9999, Math.floor(hundredths / 360000));
  const two = (value: number): string => String(value).padStart(2, '0');
  return `${String(hours).padStart(4, '0')}:${two(minutes)}:${two(seconds)}.${two(hundredths % 100)}`;
}

// A duration as 2004 writes it: PT1.25S.
function Duration2004(milliseconds: number): string {
  return `PT${(Math.round(milliseconds / 10) / 100).toFixed(2)}S`;
}

class Scorm12 implements Platform {
  readonly version = '1.2';
  private readonly api: Api12;

  constructor(api: Api12) {
    this.api = api;
  }

  Start(): boolean {
    return True(this.api.LMSInitialize(''));
  }

  Get(value: 'entry' | 'suspendData' | 'language' | 'learnerId' | 'interactionCount'): string {
    const names = {
      entry: 'cmi.core.entry',
      suspendData: 'cmi.suspend_data',
      language: 'cmi.student_preference.language',
      learnerId: 'cmi.core.student_id',
      interactionCount: 'cmi.interactions._count',
    };
    return String(this.api.LMSGetValue(names[value]) ?? '');
  }

  Send(report: Report, interactions: readonly Interaction[], from: number): boolean {
    const status = !report.finished
      ? 'incomplete'
      : report.passed === undefined
        ? 'completed'
        : report.passed
          ? 'passed'
          : 'failed';
    const values: [string, string][] = [
      ['cmi.core.score.min', '0'],
      ['cmi.core.score.max', '100'],
      ['cmi.core.score.raw', String(report.percent)],
      ['cmi.core.lesson_status', status],
      ['cmi.core.lesson_location', report.location],
      ['cmi.suspend_data', report.suspendData],
      ['cmi.core.exit', report.finished ? '' : 'suspend'],
    ];
    interactions.forEach((interaction, i) => {
      const at = `cmi.interactions.${from + i}`;
      values.push(
        [`${at}.id`, interaction.id],
        [`${at}.type`, 'fill-in'],
        [`${at}.student_response`, interaction.answer],
        [`${at}.correct_responses.0.pattern`, interaction.correct],
        [`${at}.result`, interaction.right ? 'correct' : 'wrong'],
        [`${at}.latency`, Duration12(interaction.latency)],
      );
    });
    // Every value tried, so that one refused does not hold back the rest.
    const set = values.map(([name, value]) => True(this.api.LMSSetValue(name, value)));
    return set.every(Boolean) && True(this.api.LMSCommit(''));
  }

  Finish(finished: boolean, sessionTime: number): boolean {
    this.api.LMSSetValue('cmi.core.exit', finished ? '' : 'suspend');
    this.api.LMSSetValue('cmi.core.session_time', Duration12(sessionTime));
    this.api.LMSCommit('');
    return True(this.api.LMSFinish(''));
  }
}

class Scorm2004 implements Platform {
  readonly version = '2004';
  private readonly api: Api2004;

  constructor(api: Api2004) {
    this.api = api;
  }

  Start(): boolean {
    return True(this.api.Initialize(''));
  }

  Get(value: 'entry' | 'suspendData' | 'language' | 'learnerId' | 'interactionCount'): string {
    const names = {
      entry: 'cmi.entry',
      suspendData: 'cmi.suspend_data',
      language: 'cmi.learner_preference.language',
      learnerId: 'cmi.learner_id',
      interactionCount: 'cmi.interactions._count',
    };
    return String(this.api.GetValue(names[value]) ?? '');
  }

  Send(report: Report, interactions: readonly Interaction[], from: number): boolean {
    const values: [string, string][] = [
      ['cmi.score.min', '0'],
      ['cmi.score.max', String(report.most)],
      ['cmi.score.raw', String(report.score)],
      ['cmi.score.scaled', String(report.most === 0 ? 0 : Math.round((report.score / report.most) * 10000) / 10000)],
      ['cmi.completion_status', report.finished ? 'completed' : 'incomplete'],
      [
        'cmi.success_status',
        !report.finished || report.passed === undefined ? 'unknown' : report.passed ? 'passed' : 'failed',
      ],
      ['cmi.location', report.location],
      ['cmi.suspend_data', report.suspendData],
      ['cmi.exit', report.finished ? 'normal' : 'suspend'],
    ];
    interactions.forEach((interaction, i) => {
      const at = `cmi.interactions.${from + i}`;
      values.push(
        [`${at}.id`, interaction.id],
        [`${at}.type`, 'fill-in'],
        [`${at}.description`, interaction.description],
        [`${at}.learner_response`, interaction.answer],
        [`${at}.correct_responses.0.pattern`, interaction.correct],
        [`${at}.result`, interaction.right ? 'correct' : 'incorrect'],
        [`${at}.latency`, Duration2004(interaction.latency)],
      );
    });
    const set = values.map(([name, value]) => True(this.api.SetValue(name, value)));
    return set.every(Boolean) && True(this.api.Commit(''));
  }

  Finish(finished: boolean, sessionTime: number): boolean {
    this.api.SetValue('cmi.exit', finished ? 'normal' : 'suspend');
    this.api.SetValue('cmi.session_time', Duration2004(sessionTime));
    this.api.Commit('');
    return True(this.api.Terminate(''));
  }
}

// The platform of `version` this page was served by, if any.
export function FindPlatform(version: ScormVersion, start: Window = window): Platform | undefined {
  if (version === '1.2') {
    const api = FindApi('API', start) as Api12 | undefined;
    return typeof api?.LMSInitialize === 'function' ? new Scorm12(api) : undefined;
  }
  const api = FindApi('API_1484_11', start) as Api2004 | undefined;
  return typeof api?.Initialize === 'function' ? new Scorm2004(api) : undefined;
}
