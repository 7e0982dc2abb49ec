import { defineConfig } from "vitest/config";

// The program serves the page from its own scheme under a policy that runs no inline script and
// loads nothing from outside: one script file, relative addresses, and every font and picture as
// a file of its own (never inlined as a data address).
export default defineConfig({
  base: "./",
  oxc: { jsx: { runtime: "automatic", importSource: "preact" } },
  build: {
    outDir: "dist",
    emptyOutDir: true,
    assetsInlineLimit: 0,
    modulePreload: { polyfill: false },
    target: "es2022",
    reportCompressedSize: false,
  },
  // The development server also serves the engine's message files from the repository's locales/.
  server: { fs: { allow: ["../.."] } },
  test: {
    environment: "happy-dom",
    // The machine that runs the tests may be busy with builds: a slow test is not a failed one.
    testTimeout: 30_000,
    include: ["tests/unidade/**/*.test.{ts,tsx}"],
    setupFiles: ["tests/unidade/preparo.ts"],
  },
});
