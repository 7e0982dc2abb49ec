# Set-up commands: `make run` starts the program, `make test` runs every test.
BUILD ?= build
ASAN_BUILD ?= build-asan
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)

.PHONY: deps configure build test test-sanitize run bench install clean

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The engine's and the commands' tests again under AddressSanitizer and UBSan.
test-sanitize: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORBISLE_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp \
	  ctest --output-on-failure -j $(JOBS) -LE e2e

run: build
	@if [ -x $(BUILD)/app/orbisle ]; then exec $(BUILD)/app/orbisle; \
	 else echo "the program's window is not built yet"; exit 1; fi

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b" || true; done
	@python3 bench/memoria_abertura.py $(BUILD)/app/tests/orbisle-comandos $(BUILD)/bench/gerar_colecao
	@xvfb-run -a -s "-screen 0 1920x1080x24" python3 bench/primeira_pintura.py \
	  $(BUILD)/app/orbisle $(BUILD)/bench/janela_nua
	@xvfb-run -a -s "-screen 0 1920x1080x24" python3 bench/telas_grande.py \
	  $(BUILD)/app/orbisle $(BUILD)/bench/gerar_colecao

# The program, its desktop entry and its icon under $(PREFIX) (DESTDIR is honoured).
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)
	@gtk-update-icon-cache -q -t $(DESTDIR)$(PREFIX)/share/icons/hicolor 2>/dev/null || true

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
