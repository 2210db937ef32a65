"""The Python tests' one helper package: the rules' model, the designs from design.json,
one driver per layer (qt: AT-SPI on X; win32: the inspector under Wine; web: Chromium), the
screen's pixels, colours, the one wait and the one report of checks. CTest puts tests/
on PYTHONPATH; by hand: PYTHONPATH=tests python3 tests/contract/contract.py ..."""
