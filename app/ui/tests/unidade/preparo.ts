// Set before every test file.

import { configure } from "@testing-library/preact";

// A busy machine answers late; what never comes still fails, only later.
configure({ asyncUtilTimeout: 10_000 });
