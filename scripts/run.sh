#!/usr/bin/env bash
# Installs what is missing, builds, and starts Velmora.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
if [ -x build/velmora ]; then
  exec build/velmora "$@"
fi
echo "Собрано: ядро расчётов и тесты. Окно программы появится в следующей версии;"
echo "пока расчёты доступны из тестов (ctest --test-dir build)."
