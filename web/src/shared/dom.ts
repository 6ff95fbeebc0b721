// The page's two small ways to reach and make elements.

// The element of `id`, which the page's markup always has.
export function Element<T extends HTMLElement>(id: string): T {
  return document.getElementById(id) as T;
}

// A new element of `tag` with a class and, if given, its text.
export function Made<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  className: string,
  text = '',
): HTMLElementTagNameMap[K] {
  const element = document.createElement(tag);
  element.className = className;
  element.textContent = text;
  return element;
}
