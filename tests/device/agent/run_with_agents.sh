#!/usr/bin/env bash
# Runs a command with one net-snmp agent per device state on loopback, each
# on a free UDP port of its own, and stops them afterwards. The command finds
# the ports in ZEPLOR_AGENT_PORTS ("state=port,..."), and in
# ZEPLOR_SNMPGET_DUMP the hex dump of a GET that net-snmp's snmpget sent.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
pids=()
stop_agents() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop_agents EXIT

free_port() {
  python3 -c 'import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

export MIBS=
ports=""
for state in $(python3 "$here/device_agent.py" --states); do
  port=$(free_port)
  printf 'rocommunity public 127.0.0.1\npass_persist .1.3.6.1 %s %s %s\n' "$(command -v python3)" \
    "$here/device_agent.py" "$state" > "$work/$state.conf"
  /usr/sbin/snmpd -f -Lf "$work/$state.log" -C -c "$work/$state.conf" -I pass_persist,vacm_conf -M /dev/null \
    "udp:127.0.0.1:$port" &
  pids+=($!)
  ports="$ports$state=$port,"
done

# Every agent answers before the tests start; the first GET also gives the
# hex dump of a request net-snmp made.
for entry in ${ports//,/ }; do
  port=${entry#*=}
  for _ in $(seq 50); do
    if snmpget -M /dev/null -v1 -c public -t 1 -r 0 -d "127.0.0.1:$port" .1.3.6.1.2.1.1.2.0 > "$work/dump.txt" 2>&1; then
      break
    fi
    sleep 0.2
  done
done
dump=$(mktemp)
cp "$work/dump.txt" "$dump"
export ZEPLOR_AGENT_PORTS=$ports
export ZEPLOR_SNMPGET_DUMP=$dump
set +e
"$@"
result=$?
rm -f "$dump"
exit $result
