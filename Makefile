# Thin wrappers over the CMake presets. Each first runs .ci/install-packages, which installs the
# Debian packages that are missing (with one line saying which and what for) and is silent when
# none is.
#   make demo           build the programs, run them on the bundled example decks and draw the
#                       examples' pictures with femtool (docs/femtool/)
#   make test           build and run every test
#   make test-sanitize  the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
#   make fuzz-smoke     every fuzz target over its committed corpus, a few seconds each (clang)
#   make bench          build and run the benchmarks
.PHONY: packages demo test test-sanitize fuzz-smoke bench clean

packages:
	bash .ci/install-packages

demo: packages
	cmake --preset default
	cmake --build --preset default --target korvel tessan umbrik
	bash examples/run_examples.sh build/default
	if cmake --build --preset default --target femtool; then \
	  bash companion/draw_examples.sh build/default; \
	else echo "femtool is not built (CMake named the package to install): no pictures drawn"; fi

test: packages
	cmake --preset default
	cmake --build --preset default
	ctest --preset default

test-sanitize: packages
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

fuzz-smoke: packages
	bash fuzz/smoke.sh

bench: packages
	cmake --preset default
	cmake --build --preset default
	bash bench/run_benchmarks.sh build/default

clean:
	rm -rf build
