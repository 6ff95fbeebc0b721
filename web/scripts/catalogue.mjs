// Reads one of Qt Linguist's catalogues (translations/numora_<language>.ts)
// into what the page looks texts up in: "context\u0004source" -> translation.
// The catalogues are lupdate's own output, so a few patterns read them; an
// entry not yet translated is left out, and its English shows. A text whose
// words agree with a count has its forms joined by \u001f, and the
// language's rule (the counts that take the first form, from
// translations/plurals.json) is kept under "\u0004plural".

const Entities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };

function Unescaped(text) {
  return text.replace(/&(#x[0-9a-fA-F]+|#\d+|\w+);/g, (whole, name) => {
    if (name.startsWith('#x')) return String.fromCodePoint(parseInt(name.slice(2), 16));
    if (name.startsWith('#')) return String.fromCodePoint(parseInt(name.slice(1), 10));
    return Entities[name] ?? whole;
  });
}

export function ReadCatalogue(text, firstForms = []) {
  const catalogue = { '\u0004plural': firstForms.join(',') };
  for (const [, context] of text.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = Unescaped(/<name>([\s\S]*?)<\/name>/.exec(context)[1]);
    for (const [, message] of context.matchAll(/<message(?: [^>]*)?>([\s\S]*?)<\/message>/g)) {
      const source = /<source>([\s\S]*?)<\/source>/.exec(message);
      const translation = /<translation( type="[a-z]+")?>([\s\S]*?)<\/translation>/.exec(message);
      if (source === null || translation === null || translation[1] !== undefined || translation[2] === '') {
        continue;
      }
      const forms = [...translation[2].matchAll(/<numerusform>([\s\S]*?)<\/numerusform>/g)].map(([, form]) =>
        Unescaped(form),
      );
      if (forms.length > 0 && forms.every((form) => form !== '')) {
        catalogue[`${name}\u0004${Unescaped(source[1])}`] = forms.join('\u001f');
      } else if (forms.length === 0) {
        catalogue[`${name}\u0004${Unescaped(source[1])}`] = Unescaped(translation[2]);
      }
    }
  }
  return catalogue;
}
