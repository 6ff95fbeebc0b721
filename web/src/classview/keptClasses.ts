// The classes this browser keeps in its local storage, which the class
// view reads back when it opens.

// The classes kept: which is chosen, and each one's name; each class's file
// under a key of its own, so an Add rewrites one class only.
export const IndexKey = 'numora.classes';
export const ClassKeyPrefix = 'numora.class.';
// Where the page before kept its one class: a list of codes.
export const EarlierKey = 'numora.class';

export interface KeptClassName {
  id: string;
  name: string;
}

export interface ClassIndex {
  chosen: string;
  classes: KeptClassName[];
}

export function ReadIndex(): ClassIndex | undefined {
  try {
    const index = JSON.parse(localStorage.getItem(IndexKey) ?? 'null') as ClassIndex | null;
    return index !== null && Array.isArray(index.classes) ? index : undefined;
  } catch {
    return undefined;
  }
}

// False when the browser refuses to keep it.
export function Keep(key: string, text: string): boolean {
  try {
    localStorage.setItem(key, text);
    return true;
  } catch {
    return false;
  }
}

export function NewId(): string {
  return `${Date.now().toString(36)}${Math.random().toString(36).slice(2, 6)}`;
}
