# Thin wrappers over the CMake presets.
#   make demo           build the programs and run them on the bundled example decks
#   make test           build and run every test
#   make test-sanitize  the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
#   make bench          build and run the benchmarks
.PHONY: demo test test-sanitize bench clean

demo:
	cmake --preset default
	cmake --build --preset default --target korvel tessan umbrik
	bash examples/run_examples.sh build/default

test:
	cmake --preset default
	cmake --build --preset default
	ctest --preset default

test-sanitize:
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

bench:
	cmake --preset default
	cmake --build --preset default
	bash bench/run_benchmarks.sh build/default

clean:
	rm -rf build
