#!/usr/bin/env bash
# A throwaway CUPS scheduler for the printing tests, from Debian's cups and
# printer-driver-cups-pdf.
#   cups-server.sh start FOLDER   writes the scheduler's configuration into FOLDER, starts it
#                                 and prints the path of its socket (for CUPS_SERVER)
#   cups-server.sh stop FOLDER    stops the scheduler and removes FOLDER
# The scheduler listens only on FOLDER/cups.sock and asks nobody to authenticate. It runs its
# filters as the user lp. It holds two queues:
#   halvoret-pdf      the cups-pdf backend; each job becomes a PDF file in FOLDER/out
#   halvoret-stopped  the same, but disabled: its jobs wait with the printer's message
#   halvoret-unreachable  a network printer on a loopback port where nobody listens: its
#                     jobs keep printing (the backend keeps trying to connect) until cancelled
# The cups-pdf backend reads its configuration from a fixed folder (/etc/cups); a queue whose
# device is cups-pdf:/NAME reads /etc/cups/cups-pdf-NAME.conf instead of the shared
# cups-pdf.conf. Each scheduler writes a file of its own there, named after FOLDER so that
# two runs never meet, and removes it when stopped; the system's own configuration is never
# read or changed.
set -euo pipefail

command=${1:?usage: cups-server.sh start|stop FOLDER}
folder=${2:?usage: cups-server.sh start|stop FOLDER}
folder=$(realpath -m "$folder")
name="$(basename "$folder" | tr -c 'A-Za-z0-9\n' '-')"
backend_conf="/etc/cups/cups-pdf-$name.conf"

write_configuration() {
    mkdir -p "$folder"/{spool,cache,state,tmp,log,ppd,out}
    cat >"$folder/cups-files.conf" <<EOF
User lp
Group lp
SystemGroup root
ServerRoot $folder
RequestRoot $folder/spool
CacheDir $folder/cache
StateDir $folder/state
TempDir $folder/tmp
ErrorLog $folder/log/error_log
AccessLog $folder/log/access_log
PageLog $folder/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
Printcap $folder/printcap
EOF
    cat >"$folder/cupsd.conf" <<EOF
Listen $folder/cups.sock
LogLevel info
Browsing No
DefaultAuthType None
WebInterface No
JobRetryLimit 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
    # The queue's output folder: anyone may write (cups-pdf writes as the job's user).
    chmod 1777 "$folder/out"
    # The filters, run as lp, keep their temporary files here.
    chown lp:lp "$folder/tmp"
    chmod 700 "$folder/tmp"
    chmod 755 "$folder"
    cat >"$backend_conf" <<EOF
Out $folder/out
AnonDirName $folder/out
Label 1
UserUMask 0022
Grp root
EOF
}

wait_for_socket() {
    local i
    for i in $(seq 100); do
        [ -S "$folder/cups.sock" ] && lpstat -h "$folder/cups.sock" -r >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "cups-server.sh: the scheduler did not start; see $folder/log/error_log" >&2
    cat "$folder/log/error_log" >&2 2>/dev/null || true
    return 1
}

# A loopback port that was free a moment ago: nothing listens there.
closed_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

add_queues() {
    local server="$folder/cups.sock" ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
    lpadmin -h "$server" -p halvoret-pdf -E -v "cups-pdf:/$name" -P "$ppd" 2>/dev/null
    lpadmin -h "$server" -p halvoret-stopped -E -v "cups-pdf:/$name" -P "$ppd" 2>/dev/null
    cupsdisable -h "$server" -r "Out of paper" halvoret-stopped
    lpadmin -h "$server" -p halvoret-unreachable -E -v "socket://127.0.0.1:$(closed_port)" \
        -P "$ppd" 2>/dev/null
    # Text stays text on its way through the queue's PostScript step.
    for queue in halvoret-pdf halvoret-stopped halvoret-unreachable; do
        lpadmin -h "$server" -p "$queue" -o pdftops-renderer-default=pdftocairo
    done
    lpadmin -h "$server" -d halvoret-pdf
}

case "$command" in
start)
    write_configuration
    # In the foreground of a process of its own, so that its id is known for the stop.
    setsid /usr/sbin/cupsd -f -c "$folder/cupsd.conf" -s "$folder/cups-files.conf" \
        </dev/null >"$folder/log/cupsd.out" 2>&1 &
    echo $! >"$folder/cupsd.pid"
    wait_for_socket
    add_queues
    echo "$folder/cups.sock"
    ;;
stop)
    if [ -f "$folder/cupsd.pid" ]; then
        pid=$(cat "$folder/cupsd.pid")
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    fi
    rm -f "$backend_conf"
    rm -rf "$folder"
    ;;
*)
    echo "usage: cups-server.sh start|stop FOLDER" >&2
    exit 2
    ;;
esac
