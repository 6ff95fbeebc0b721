// Serves the built page (dist/) on a free local port for the browser tests,
// as any static host would, and starts Debian's Chromium headless.
import { preview, type PreviewServer } from 'vite';
import { chromium, type Browser } from 'playwright-core';

export async function ServePage(): Promise<{ server: PreviewServer; origin: string }> {
  const server = await preview({ preview: { host: '127.0.0.1', port: 0, strictPort: false }, logLevel: 'silent' });
  const address = server.httpServer.address();
  if (address === null || typeof address === 'string') {
    throw new Error('the page is not served');
  }
  return { server, origin: `http://127.0.0.1:${address.port}` };
}

// Chromium as the machine has it: nothing downloaded, no calls home.
export function LaunchChromium(): Promise<Browser> {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
}
