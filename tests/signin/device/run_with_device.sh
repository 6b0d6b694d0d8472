#!/usr/bin/env bash
# Starts the open-interface device on a free loopback port, runs the command
# given with ZEPLOR_TEST_DXLK_PORT naming it, and stops the device.
# The device reads device_state.json and logs to device_log.jsonl in the
# folder ZEPLOR_DEVICE_DIR names (signin_out when unset, relative to the
# current folder), so that programs run side by side keep their devices apart.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export ZEPLOR_DEVICE_DIR=${ZEPLOR_DEVICE_DIR:-signin_out}
dir=$ZEPLOR_DEVICE_DIR
mkdir -p "$dir"
rm -f "$dir/device_port" "$dir/device_log.jsonl"
python3 "$here/open_interface_device.py" "$dir/device_state.json" "$dir/device_log.jsonl" "$dir/device_port" &
device=$!
trap 'kill "$device" 2>/dev/null; wait "$device" 2>/dev/null || true' EXIT
# A loaded machine may take seconds to start Python: wait while the device
# runs, for a minute at most.
for _ in $(seq 1200); do
  [ -s "$dir/device_port" ] && break
  kill -0 "$device" 2>/dev/null || break
  sleep 0.05
done
[ -s "$dir/device_port" ] || { echo "the device did not start"; exit 1; }
ZEPLOR_TEST_DXLK_PORT=$(cat "$dir/device_port") "$@"
