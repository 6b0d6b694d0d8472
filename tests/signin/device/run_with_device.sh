#!/usr/bin/env bash
# Starts the open-interface device on a free loopback port, runs the command
# given with ZEPLOR_TEST_DXLK_PORT naming it, and stops the device.
# The device reads signin_out/device_state.json and logs to
# signin_out/device_log.jsonl (relative to the current folder).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p signin_out
rm -f signin_out/device_port signin_out/device_log.jsonl
python3 "$here/open_interface_device.py" signin_out/device_state.json signin_out/device_log.jsonl \
  signin_out/device_port &
device=$!
trap 'kill "$device" 2>/dev/null; wait "$device" 2>/dev/null || true' EXIT
# A loaded machine may take seconds to start Python: wait while the device
# runs, for a minute at most.
for _ in $(seq 1200); do
  [ -s signin_out/device_port ] && break
  kill -0 "$device" 2>/dev/null || break
  sleep 0.05
done
[ -s signin_out/device_port ] || { echo "the device did not start"; exit 1; }
ZEPLOR_TEST_DXLK_PORT=$(cat signin_out/device_port) "$@"
