import { defineConfig } from 'vitest/config';

// The browser suite: the built page in Debian's Chromium, driven by
// playwright-core. One file at a time: the machine has two cores.
export default defineConfig({
  test: {
    include: ['tests/e2e/**/*.test.ts'],
    environment: 'node',
    testTimeout: 60_000,
    hookTimeout: 60_000,
    fileParallelism: false,
  },
});
