#!/usr/bin/env bash
# Runs a command with one net-snmp agent per device state on loopback, and
# stops them afterwards. Each agent listens where the driver asks a device,
# UDP port 161, on a loopback address of its own (loopback_address.py), and
# also on a free port of 127.0.0.1 for the tests that point the SNMP client
# itself at a port. The command finds the addresses in ZEPLOR_AGENT_HOSTS
# ("state=address,...", the host a test names as a person would), the ports
# in ZEPLOR_AGENT_PORTS ("state=port,..."), and in
# ZEPLOR_SNMPGET_DUMP the hex dump of a GET that net-snmp's snmpget sent, and
# in ZEPLOR_SNMPGET_ANSWERS the values snmpget read from the fully equipped
# device ("OID value" a line), for the tests to read the same objects. The
# state "hostile" is hostile_responder.py, which breaks the answers (or gives
# none) as a test tells it on its port.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Debian's python3 and net-snmp, as the scripts take them: a version
# manager's python3 found first costs seconds for each agent it starts.
source "$here/../../../scripts/debian-path.sh"
work=$(mktemp -d)
pids=()
stop_agents() {
  local pid all
  # The agents started side by side are no children of this shell: their
  # process ids are in files.
  all="${pids[*]} $(cat "$work"/*.pids 2>/dev/null || true)"
  for pid in $all; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in $all; do
    wait "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  done
  rm -rf "$work"
}
trap stop_agents EXIT
trap "exit 143" INT TERM

free_port() {
  python3 -c 'import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

export MIBS=
# The agents keep their state files in the run's own folder.
export SNMP_PERSISTENT_DIR=$work/persist
mkdir -p "$SNMP_PERSISTENT_DIR"

# Starts the agent of one state on a free address and port and, once it
# answers on both, writes them to <state>.host and <state>.port in the run's
# folder (the GET also leaves the hex dump of a request net-snmp made,
# <state>.dump); the agent's process id is kept in <state>.pids. An address
# or port taken by someone else in between makes it try others. The states'
# agents start side by side.
start_agent() {
  local state=$1 attempt address port pid
  for attempt in 1 2 3; do
    address=$(python3 "$here/loopback_address.py")
    port=$(free_port)
    printf 'rocommunity public 127.0.0.0/8\npass_persist .1.3.6.1 %s %s %s\n' "$(command -v python3)" \
      "$here/device_agent.py" "$state" > "$work/$state.conf"
    /usr/sbin/snmpd -f -Lf "$work/$state.log" -C -c "$work/$state.conf" -I pass_persist,vacm_conf -M /dev/null \
      "udp:$address:161,udp:127.0.0.1:$port" &
    pid=$!
    echo "$pid" >> "$work/$state.pids"
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      if snmpget -M /dev/null -v1 -c public -t 1 -r 0 -d "127.0.0.1:$port" .1.3.6.1.2.1.1.2.0 \
        > "$work/$state.dump" 2>&1 &&
        snmpget -M /dev/null -v1 -c public -t 1 -r 0 "$address" .1.3.6.1.2.1.1.2.0 > /dev/null 2>&1; then
        echo "$address" > "$work/$state.host"
        echo "$port" > "$work/$state.port"
        return 0
      fi
      sleep 0.2
    done
    kill "$pid" 2>/dev/null || true
  done
  echo "the agent of state $state did not start (log: $(cat "$work/$state.log" 2>/dev/null))" >&2
  return 1
}

states=$(python3 "$here/device_agent.py" --states)
for state in $states; do
  start_agent "$state" &
  pids+=("$!")
done

# The hostile responder: the full device's answers, broken as a test asks
# (its address written before its port).
python3 "$here/hostile_responder.py" "$work/hostile.port" "$work/hostile.host" &
pids+=("$!")
# Up to 30 s: on a loaded machine a Python start alone can take seconds.
for _ in $(seq 300); do
  [ -s "$work/hostile.port" ] && break
  sleep 0.1
done
[ -s "$work/hostile.port" ] || { echo "the hostile responder did not start" >&2; exit 1; }
ports=""
hosts=""
for state in $states; do
  wait "${pids[0]}"
  pids=("${pids[@]:1}")
  ports="$ports$state=$(cat "$work/$state.port"),"
  hosts="$hosts$state=$(cat "$work/$state.host"),"
done
ports="${ports}hostile=$(cat "$work/hostile.port"),"
hosts="${hosts}hostile=$(cat "$work/hostile.host"),"

dump=$(mktemp)
cp "$work/$state.dump" "$dump"
answers=$(mktemp)
full=${ports#*full=}
snmpget -M /dev/null -On -Oq -Oe -v1 -c public "127.0.0.1:${full%%,*}" .1.3.6.1.2.1.1.1.0 .1.3.6.1.2.1.1.2.0 \
  .1.3.6.1.2.1.25.2.3.1.5.1 .1.3.6.1.2.1.25.2.3.1.2.3 .1.3.6.1.4.1.58741.1.1.1.1.6.12.1.1.3.1.2 \
  .1.3.6.1.2.1.43.11.1.1.9.1.1 .1.3.6.1.4.1.58741.1.1.1.1.6.13.1.1.5.1.2 > "$answers"
export ZEPLOR_SNMPGET_ANSWERS=$answers
export ZEPLOR_AGENT_PORTS=$ports
export ZEPLOR_AGENT_HOSTS=$hosts
export ZEPLOR_SNMPGET_DUMP=$dump
set +e
"$@"
result=$?
rm -f "$dump" "$answers"
exit $result
