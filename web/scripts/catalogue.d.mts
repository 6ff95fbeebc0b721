export function ReadCatalogue(text: string): Record<string, string>;
