#!/usr/bin/env python3
"""Reads what `moravel-cli ics` writes with a real iCalendar parser (python3-icalendar, as
Debian packages it) and checks what a calendar program relies on.

usage: check_ics.py MORAVEL_CLI
"""
import datetime
import subprocess
import sys

import icalendar


def export(cli, *arguments):
    run = subprocess.run([cli, 'ics', *arguments], capture_output=True, timeout=60)
    if run.returncode != 0:
        sys.exit(f'ics {" ".join(arguments)} failed: {run.stderr.decode()}')
    return run.stdout


def check_lines(raw):
    assert raw.endswith(b'\r\n'), 'the last line ends in CR LF'
    for line in raw.split(b'\r\n')[:-1]:
        assert b'\n' not in line and b'\r' not in line, f'a bare line break in {line!r}'
        assert len(line) <= 75, f'a line of {len(line)} octets: {line!r}'
        line.decode('utf-8')  # a fold never cuts a character


def events_of(raw):
    calendar = icalendar.Calendar.from_ical(raw)
    assert str(calendar['VERSION']) == '2.0'
    assert calendar.get('PRODID')
    events = calendar.walk('VEVENT')
    uids = [str(event['UID']) for event in events]
    assert len(uids) == len(set(uids)), 'every event has a UID of its own'
    for event in events:
        start = event['DTSTART'].dt
        end = event['DTEND'].dt
        # Whole days: dates, never date-times.
        assert type(start) is datetime.date and type(end) is datetime.date, event['SUMMARY']
        assert end > start, event['SUMMARY']
        assert event.get('DTSTAMP') is not None
    return {(str(e['SUMMARY']), e['DTSTART'].dt, e['DTEND'].dt): e for e in events}


def main():
    cli = sys.argv[1]
    everything = export(cli, '2026')
    check_lines(everything)
    events = events_of(everything)
    spring = events[('春节放假', datetime.date(2026, 2, 15), datetime.date(2026, 2, 24))]
    assert '2月14日（星期六）、2月28日（星期六）上班' in str(spring['DESCRIPTION'])
    assert ('调休上班（春节）', datetime.date(2026, 2, 14), datetime.date(2026, 2, 15)) in events
    solstice = events[('冬至', datetime.date(2026, 12, 22), datetime.date(2026, 12, 23))]
    assert str(solstice['DESCRIPTION']) == '交节时刻：冬至 2026-12-22 04:50（北京时间）'
    assert ('中秋节', datetime.date(2026, 9, 25), datetime.date(2026, 9, 26)) in events
    assert ('圣诞节', datetime.date(2026, 12, 25), datetime.date(2026, 12, 26)) in events

    holidays = export(cli, '2020', '--holidays')
    check_lines(holidays)
    events = events_of(holidays)
    assert ('春节放假', datetime.date(2020, 1, 24), datetime.date(2020, 2, 3)) in events
    assert len(events) == 12, sorted(events)  # six breaks, six days of work

    terms = events_of(export(cli, '1901', '--terms', '--festivals'))
    assert not any(summary.endswith('放假') for summary, _, _ in terms)
    print('ics files parse:', len(terms), 'events in 1901')


if __name__ == '__main__':
    main()
