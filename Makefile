# The two set-up commands of the README, plus the benchmarks, installing and packaging.
.PHONY: run test lint bench format release install package

# Where `make install` puts the program; DESTDIR is honoured as well.
PREFIX ?= /usr/local

run: release
	./build/release/app/kinetara

release:
	scripts/install-deps run
	cmake --preset release
	cmake --build --preset release

install: release
	DESTDIR="$(DESTDIR)" cmake --install build/release --prefix "$(PREFIX)"

# build/release/kinetara_<version>_<arch>.deb
package: release
	cd build/release && cpack

test:
	scripts/install-deps test
	scripts/check-format
	cmake --preset test
	cmake --build --preset test
	ctest --preset test

# clang-tidy over every source (.clang-tidy); on two cores it takes far longer
# than the tests, so make test leaves it to this target.
lint:
	scripts/install-deps test
	cmake --preset test
	cmake --build --preset test
	scripts/lint

bench:
	scripts/install-deps bench
	cmake --preset bench
	cmake --build --preset bench
	./build/bench/bench/kinetara_bench

format:
	scripts/check-format --fix
